/*
 * Moves the alpha by speed each frame and turns round at the limits.
 */
#include "presentation/controls/Shining.h"

void Shining::Initialize() {
  image = static_cast<engine::Graphic*>(gameObject().graphic());
  shine = this;
}

void Shining::Shine() {
  isSwitchOffSlowly = false;
  SetEnabled(true);
}

void Shining::Update(float dt) {
  if (!image) return;
  image->color.a += speed * static_cast<float>(dir) * dt;
  // Testing dir as well keeps an alpha still beyond a limit from turning the pulse again on its
  // way back.
  if (image->color.a >= max && dir == 1) {
    if (isSwitchOffSlowly) SetEnabled(false);
    dir = -1;
  } else if (image->color.a <= min && dir == -1) {
    dir = 1;
  }
}
