#include "engine/Sprite.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct Interned {
  // A deque keeps the strings in place as it grows; the map's keys view them.
  std::deque<std::string> paths{std::string()};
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
  const std::string& kept = t.paths.emplace_back(path);
  t.ids.emplace(kept, id);
  return id;
}

const std::string& SpritePath(SpriteId id) {
  const Interned& t = Table();
  return id < t.paths.size() ? t.paths[id] : t.paths[0];
}

}  // namespace engine
