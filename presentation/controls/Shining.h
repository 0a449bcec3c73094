// A pulsing highlight: the alpha of the graphic on its object rises and falls
// between `min` and `max` while the component is enabled.
#pragma once

#include "engine/Graphic.h"

class Shining : public engine::Component {
 public:
  Shining() { WantsUpdate(); }

  engine::Graphic* image = nullptr;
  float speed = 1;  // alpha per second
  float min = 0.5f;
  float max = 1;
  int dir = 1;  // +1 rising, -1 falling
  Shining* shine = nullptr;
  bool isSwitchOffSlowly = false;

  void Initialize();
  void Shine();
  // The pulse stops at its next peak, fully lit.
  void SwitchOffSlowly() { isSwitchOffSlowly = true; }
  // Stops at once; the alpha stays where it is.
  void Hide() { SetEnabled(false); }
  void ChangeDir() { dir = -dir; }

 protected:
  void Start() override { Initialize(); }
  void Update(float dt) override;
};
