#pragma once

#include <vector>

#include "engine/Scene.h"

// Re-localises the marked scene texts after a change of language.
class LangManagerViewLocalizator : public engine::Component {
 public:
  // Every LocalizableTextView under each of these, inactive ones included,
  // in this order.
  void LocalizeViews();

  std::vector<engine::GameObject*> parents;  // set with the scene
};
