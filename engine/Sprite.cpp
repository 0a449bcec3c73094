#include "engine/Sprite.h"

#include <deque>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Interned {
  // A deque keeps the strings in place as it grows; the map's keys and the
  // list by id point into it.
  std::deque<std::string> kept{std::string()};
  std::vector<const std::string*> paths{&kept.front()};
  std::unordered_map<std::string_view, SpriteId> ids{{std::string_view(), 0}};
};

Interned& Table() {
  static Interned table;
  return table;
}

}  // namespace

SpriteId InternSprite(std::string_view path) {
  Interned& t = Table();
  if (auto it = t.ids.find(path); it != t.ids.end()) return it->second;
  const auto id = static_cast<SpriteId>(t.paths.size());
  const std::string& kept = t.kept.emplace_back(path);
  t.paths.push_back(&kept);
  t.ids.emplace(kept, id);
  return id;
}

const std::string& SpritePath(SpriteId id) {
  const Interned& t = Table();
  return *t.paths[id < t.paths.size() ? id : 0];
}

}  // namespace engine
