// An orthographic camera looking down -z at the plane: `orthographicSize` is
// half the visible height in world units; the width follows the screen's
// aspect. Screen points are pixels from the top-left corner.
#pragma once

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace engine {

struct ScreenSize {
  int width = 1080;
  int height = 1920;
  friend bool operator==(ScreenSize, ScreenSize) = default;
};

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  // What the screen is cleared to before a frame is drawn.
  Color backgroundColor{0, 0, 0, 1};

  // The camera drawing the scene; the last one created unless set.
  static Camera* main;

  Camera() { main = this; }
  ~Camera() override {
    if (main == this) main = nullptr;
  }

  Vec3 ScreenToWorldPoint(Vec2 screen, ScreenSize size) const;
  Vec2 WorldToScreenPoint(Vec3 world, ScreenSize size) const;
  // Pixels per world unit at this screen size, and back.
  float PixelsPerUnit(ScreenSize size) const { return static_cast<float>(size.height) / (2.0f * orthographicSize); }
  float UnitsPerPixel(ScreenSize size) const { return 2.0f * orthographicSize / static_cast<float>(size.height); }
};

}  // namespace engine
