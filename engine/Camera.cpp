/*
 * Converts between pixels and world points by measuring from the screen's centre, where the
 * camera's position appears; y is negated because pixels count downwards and world y upwards.
 */
#include "engine/Camera.h"

namespace engine {

Camera* Camera::main = nullptr;

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, ScreenSize size) const {
  const float k = UnitsPerPixel(size);
  const Vec3 c = transform().position();
  return {c.x + (screen.x - size.width * 0.5f) * k, c.y - (screen.y - size.height * 0.5f) * k, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world, ScreenSize size) const {
  const float k = UnitsPerPixel(size);
  const Vec3 c = transform().position();
  return {(world.x - c.x) / k + size.width * 0.5f, size.height * 0.5f - (world.y - c.y) / k};
}

}  // namespace engine
