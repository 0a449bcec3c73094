#pragma once

#include <string>

#include "engine/Scene.h"

// A scene text filled by key name; put next to the object's UIText.
class LocalizableTextView : public engine::Component {
 public:
  // Sets the object's UIText to the text of `id` in the current language;
  // does nothing on an object without a UIText.
  void Localize();

  std::string id;  // the name of a LocalStrings key, set with the scene
  bool capitals = false;  // shown in capitals (a button's label)
};
