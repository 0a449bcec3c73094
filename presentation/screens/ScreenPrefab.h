// Base of a screen's content part: its canvas, its fade and the body its
// pieces are built in. The screen forwards its work to the part.
#pragma once

#include "engine/Canvas.h"
#include "presentation/controls/SmoothlyShowControl.h"
#include "presentation/pools/PrefabClass.h"

class ScreenPrefab : public PrefabClass {
 public:
  engine::Canvas* canvas = nullptr;
  SmoothlyShowControl* smoothly = nullptr;
  engine::GameObject* body = nullptr;

  // Gives the canvas the main camera and readies the fade.
  void Initialize();
};
