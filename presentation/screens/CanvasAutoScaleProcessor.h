// Fits the canvases to the device once, at start-up: a narrow screen (a
// phone) keeps the layout's full width, a wider one its full height.
#pragma once

#include <vector>

#include "engine/Canvas.h"

class CanvasAutoScaleProcessor : public engine::Component {
 public:
  std::vector<engine::CanvasScaler*> scalers;  // set by the scene

  void Initialize() {}
  // Every scaler matches the width (0) at an aspect of 0.6 or less, else the height (1).
  void Scale();
  // The match for the main camera's aspect (width over height).
  float GetMatch() const;
  static float MatchFor(float aspect) { return aspect <= 0.6f ? 0.0f : 1.0f; }
};
