/*
 * Fit derives the canvas size from the screen and places the canvas object at the camera; Layout
 * then walks down the children, resolving each UIRect against the rectangle above it. Layout reads
 * the size that Fit stored, so Fit has to run first.
 */
#include "engine/Canvas.h"

#include <cmath>

#include "engine/Graphic.h"
#include "engine/Physics2D.h"

namespace engine {
void Canvas::LayOut(GameObject& obj, Rect parent) {
  Rect own;
  if (auto* r = obj.GetComponent<UIRect>()) {
    const Vec2 origin{parent.x, parent.y}, span{parent.width, parent.height};
    const Vec2 lo = origin + span * r->anchorMin, hi = origin + span * r->anchorMax;
    const Vec2 size = (hi - lo) + r->sizeDelta;
    // With a parent spanning x -500 to 500, anchors 0 and 1, sizeDelta -100 and pivot 0.5, the
    // width is 900 and the pivot lands at 0, so the object's own rectangle runs from -450 to 450.
    const Vec2 at = lo + (hi - lo) * r->pivot + r->anchoredPosition;
    Transform& t = obj.transform();
    t.SetLocalPosition({at.x, at.y, t.localPosition().z});
    own = {-r->pivot.x * size.x, -r->pivot.y * size.y, size.x, size.y};
    r->rect_ = own;
    if (auto* g = static_cast<Graphic*>(obj.graphic())) {
      g->size = size;
      g->pivot = r->pivot;
    }
    if (auto* box = obj.GetComponent<BoxCollider2D>()) {
      box->Resize(size, {own.x + size.x * 0.5f, own.y + size.y * 0.5f});
    }
  }
  for (std::size_t i = 0; i < obj.ChildCount(); ++i) {
    GameObject& child = obj.Child(i);
    if (!child.canvas()) LayOut(child, own);  // a canvas inside lays itself out
  }
}

float CanvasScaler::ScaleFactor(ScreenSize screen) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0) {
    return 1;
  }
  // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
  // height at a match of 0.5 give exactly 1, where a plain average would give 1.25.
  const float w = std::log(static_cast<float>(screen.width) / referenceResolution.x);
  const float h = std::log(static_cast<float>(screen.height) / referenceResolution.y);
  return std::exp(w + (h - w) * matchWidthOrHeight);
}

bool Canvas::Fit(ScreenSize screen) {
  const Camera* cam = viewCamera();
  if (!cam || screen.width <= 0 || screen.height <= 0) return false;
  const auto* scaler = GetComponent<CanvasScaler>();
  const Fitted now{screen, scaler ? scaler->ScaleFactor(screen) : 1.0f, cam->transform().position(),
                   cam->orthographicSize, planeDistance};
  if (fitted_ && now == last_) return false;

  const Vec2 size{static_cast<float>(screen.width) / now.scale, static_cast<float>(screen.height) / now.scale};
  // For orthographicSize 5, a 1920-pixel height and scale 2, the canvas is 960 units high and k is
  // 1/96, so it covers the 10 visible world units.
  const float k = cam->UnitsPerPixel(screen) * now.scale;
  Transform& t = transform();
  const Transform* parent = t.parent();
  const Vec3 above = parent ? parent->lossyScale() : Vec3{1, 1, 1};
  // Dividing by the parent's scale cancels it in the world result; a zero parent scale skips the
  // division.
  t.SetLocalScale({above.x != 0 ? k / above.x : k, above.y != 0 ? k / above.y : k, above.z != 0 ? 1 / above.z : 1});
  t.SetPosition({now.camera.x, now.camera.y, now.camera.z + planeDistance});

  // A camera move alone places the canvas again but needs no new layout, since the children's
  // positions are local to it.
  const bool resized = !fitted_ || !(size == size_);
  fitted_ = true;
  last_ = now;
  size_ = size;
  scale_ = now.scale;
  return resized;
}

void Canvas::Layout() {
  const Rect canvas{-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y};
  GameObject& root = gameObject();
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    GameObject& child = root.Child(i);
    if (!child.canvas()) LayOut(child, canvas);
  }
}

}  // namespace engine
