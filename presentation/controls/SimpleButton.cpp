#include "presentation/controls/SimpleButton.h"

#include "engine/Engine.h"
#include "engine/Physics2D.h"
#include "presentation/controls/SmoothlyShowControl.h"

void SimpleButton::Tint(float rgb) {
  // The alpha is the fades' own.
  if (image) image->color = {rgb, rgb, rgb, image->color.a};
  if (_image) _image->color = {rgb, rgb, rgb, _image->color.a};
}

void SimpleButton::Press() {
  isClick = true;
  Tint(0.9f);
}

void SimpleButton::Restore() { Tint(1); }

bool IsUnderPointer(const engine::GameObject& obj) {
  const engine::RaycastHit2D hit = engine::Physics2D::Raycast(engine::input().PointerWorld().xy());
  // Compares object identity, so a hit on a child's or a covering object's collider does not
  // count.
  return hit && &hit.collider->gameObject() == &obj;
}

bool IsFadingOut(const engine::GameObject& obj) {
  for (const engine::GameObject* o = &obj; o; o = o->parent()) {
    const SmoothlyShowControl* fade = o->GetComponent<SmoothlyShowControl>();
    if (fade && fade->isClose) return true;
  }
  return false;
}

void SimpleButton::OnPointerUp() {
  Restore();
  // A dialog or a page that has begun to fade out is closing: what it holds
  // has acted for this showing, and a tap on it now does nothing.
  if (isClick && IsUnderPointer(gameObject()) && !IsFadingOut(gameObject())) ProcessClick();
}

void SimpleButton::ProcessClick() {
  if (action) action();
}

void SimpleButton::SetColorBG(engine::Color color) {
  // Unlike Tint, this replaces the alpha too.
  if (image) image->color = color;
  if (_image) _image->color = color;
}

void SimpleButtonEvents::ProcessClick() {
  // A copy: a handler may rebind the list.
  const std::vector<std::function<void()>> handlers = OnClick;
  for (const auto& h : handlers) {
    // Calling an empty std::function throws, so unbound entries are skipped.
    if (h) h();
  }
}
