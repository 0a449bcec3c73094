/*
 * Keeps one template per resource path and runs it on a fresh, inactive object when a figure is
 * requested.
 */
#include "presentation/pools/PrefabLoader.h"

#include <stdexcept>

void PrefabLoader::Register(std::string path, engine::Template make) {
  // Copied first because `path` is moved into the map call, and the error message still needs it.
  const std::string key = path;
  if (!templates_.emplace(std::move(path), std::move(make)).second) {
    throw std::logic_error("two templates for the resource " + key);
  }
}

bool PrefabLoader::Contains(std::string_view path) const { return templates_.find(path) != templates_.end(); }

engine::GameObject& PrefabLoader::GetPrefab(std::string_view path, engine::GameObject& parent) const {
  auto it = templates_.find(path);
  if (it == templates_.end()) throw std::runtime_error("no resource at " + std::string(path));
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Named after the last part of the path: "UnitAnims/Humans/1/Human1" gives "Human1".
  engine::GameObject& obj = parent.scene().CreateObject(std::string(name), &parent);
  // Inactive while the template builds it: nothing of it runs before its user
  // has placed it.
  obj.SetActive(false);
  it->second(obj);
  return obj;
}
