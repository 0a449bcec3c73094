// A picture by its resource path. The window backend loads and caches the
// texture behind it; headless, the path is all there is.
#pragma once

#include <string>

namespace engine {

struct Sprite {
  std::string path;
  friend bool operator==(const Sprite&, const Sprite&) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
