/*
 * Queues pointer events as they arrive and plays them in order at the next dispatch, so a press
 * and its release between two frames are both handled. The object hit by a press is remembered,
 * and the release or cancel goes to it wherever the pointer is by then. Hit tests go through the
 * main camera into a ray cast; without a camera, screen pixels serve as world units.
 */
#include "engine/Input.h"

#include "engine/Physics2D.h"

namespace engine {

void Input::PointerDown(Vec2 screen) {
  queue_.push_back({Kind::Down, screen});
  pointerSeen_ = true;
}
void Input::PointerMove(Vec2 screen) {
  queue_.push_back({Kind::Move, screen});
  pointerSeen_ = true;
}
void Input::PointerUp(Vec2 screen) {
  queue_.push_back({Kind::Up, screen});
  pointerSeen_ = true;
}
void Input::FocusLost() {
  // The pointer stays where it was last seen.
  queue_.push_back({Kind::FocusLost, queue_.empty() ? position_ : queue_.back().at});
  pointerSeen_ = true;
}

Vec3 Input::ScreenToWorld(Vec2 s) const {
  if (!Camera::main) return {s.x, s.y, 0};
  Vec3 p = Camera::main->ScreenToWorldPoint(s, screen);
  p.z = 0;
  return p;
}

Vec2 Input::WorldToScreen(Vec3 world) const {
  if (!Camera::main) return {world.x, world.y};
  return Camera::main->WorldToScreenPoint(world, screen);
}

Vec3 Input::PointerWorld() const { return ScreenToWorld(position_); }

GameObject* Input::ObjectUnder(Vec2 s) {
  const Camera* camera = Camera::main;
  // The last result, a miss included, is reused while all of these stay equal; the two counters
  // save comparing every transform and collider.
  const HitKey key{s, Transform::WorldChanges(), Physics2D::ColliderChanges(), camera,
                   camera ? camera->orthographicSize : 0.0f, screen};
  if (hitValid_ && key == hitKey_) return hit_;
  const RaycastHit2D hit = Physics2D::Raycast(ScreenToWorld(s).xy());
  hit_ = hit ? &hit.collider->gameObject() : nullptr;
  hitKey_ = key;
  hitValid_ = true;
  return hit_;
}

void Input::Send(GameObject* target, void (IPointerHandler::*hook)()) {
  if (!target) return;
  for (IPointerHandler* h : target->GetComponents<IPointerHandler>()) (h->*hook)();
}

void Input::DispatchPointer() {
  // A pressed object that went away (pooled, deactivated) hears nothing more.
  if (pressed_ && !pressed_->activeInHierarchy()) pressed_ = nullptr;
  if (!pointerSeen_) return;

  bool releasedThisFrame = false;
  while (!queue_.empty()) {
    const Event e = queue_.front();
    queue_.pop_front();
    position_ = e.at;
    switch (e.kind) {
      case Kind::Down:
        // The last press never saw its release.
        if (held_) Send(pressed_, &IPointerHandler::OnPointerCancel);
        held_ = true;
        pressed_ = ObjectUnder(e.at);
        Send(pressed_, &IPointerHandler::OnPointerDown);
        break;
      case Kind::Move:
        break;
      case Kind::Up:
      case Kind::FocusLost: {
        // A focus loss with nothing held is dropped: it sends no cancel, and OnPointerOver still
        // goes out this frame.
        if (e.kind == Kind::FocusLost && !held_) break;
        // The press is cleared before the hook runs, so a handler that asks pointerHeld() already
        // sees it as over.
        held_ = false;
        GameObject* target = pressed_;
        pressed_ = nullptr;
        releasedThisFrame = true;
        Send(target, e.kind == Kind::Up ? &IPointerHandler::OnPointerUp : &IPointerHandler::OnPointerCancel);
        break;
      }
    }
  }
  // A press and release within one frame therefore send neither OnPointerOver nor OnPointerHeld.
  if (!releasedThisFrame) Send(ObjectUnder(position_), &IPointerHandler::OnPointerOver);
  if (held_ && pressed_ && pressed_->activeInHierarchy()) Send(pressed_, &IPointerHandler::OnPointerHeld);
}

}  // namespace engine
