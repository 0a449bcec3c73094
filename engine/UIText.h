// A text shown on screen. The headless backend keeps the string; the window
// backend draws it (with the "<size=N>" rich-text tag the game uses).
#pragma once

#include <string>

#include "engine/Scene.h"

namespace engine {

class UIText : public Component {
 public:
  std::string text;
  int fontSize = 32;
};

}  // namespace engine
