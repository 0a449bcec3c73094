// A picture by its resource path, and colours. The window backend loads and
// caches the texture behind a path; headless, the path is all there is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Sprite {
  std::string path;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

// A small number for a path, the same for equal paths for the whole run, so
// a frame finds its textures without touching strings. 0 is no picture.
using SpriteId = std::uint32_t;
SpriteId InternSprite(std::string_view path);
const std::string& SpritePath(SpriteId id);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline Color Lerp(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace engine
