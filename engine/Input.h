// Pointer input: the window backend (or a test) feeds presses, moves and
// releases in screen pixels; once a frame the engine hands them to the
// pointer handlers of the collider under the pointer.
//
// Nothing is hit-tested before the first pointer event (a headless battle has
// none), and the collider under a resting pointer is looked up again only
// when a collider comes or goes, something moves, or the camera or the screen
// changes. A collider's size or offset assigned in place rather than through
// Resize is seen with the next such change.
//
// One finger is one pointer: the backend feeds either its mouse events or its
// touch events for it, never both (the window backend drops the mouse events
// that the system makes up from touches).
//
// A press can end without its release: a new press comes first (a finger
// taking over from the mouse), or the window loses focus and the release goes
// elsewhere. The pressed collider then hears that it was cancelled.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace engine {

class BoxCollider2D;

// Implemented by components on an object with a collider.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  // The pointer was pressed on this object's collider.
  virtual void OnPointerDown() {}
  // Every frame while the pointer is over this object's collider.
  virtual void OnPointerOver() {}
  // Every frame while the pointer, pressed on this collider, is held.
  virtual void OnPointerHeld() {}
  // The pointer pressed on this collider was released.
  virtual void OnPointerUp() {}
  // The press on this collider ended without its release.
  virtual void OnPointerCancel() {}
};

class Input {
 public:
  // Fed by the backend or a test, between frames.
  void PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  // The window lost the focus: the press held now, if any, gets no release.
  void FocusLost();
  void SetTouchCount(int count) { touchCount_ = count; }
  void BackKey() { backQueued_ = true; }

  Vec2 mousePosition() const { return position_; }
  int touchCount() const { return touchCount_; }
  bool pointerHeld() const { return held_; }
  // True during the one frame after the back key was pressed.
  bool backPressed() const { return backThisFrame_; }

  ScreenSize screen;

  // The pointer as a world point of the main camera (z 0 without a camera).
  Vec3 PointerWorld() const;
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;

  // Called by the engine at the start of each frame.
  void Dispatch() {
    backThisFrame_ = backQueued_;
    backQueued_ = false;
    if (pressed_ || pointerSeen_) DispatchPointer();
  }

 private:
  void DispatchPointer();
  enum class Kind { Down, Move, Up, FocusLost };
  struct Event {
    Kind kind;
    Vec2 at;
  };
  // What the ray cast under the pointer depends on.
  struct HitKey {
    Vec2 at;
    std::uint64_t worldChanges = 0;
    std::uint64_t colliderChanges = 0;
    const Camera* camera = nullptr;
    float cameraSize = 0;
    ScreenSize screen;
    friend bool operator==(const HitKey&, const HitKey&) = default;
  };
  GameObject* ObjectUnder(Vec2 screen);
  static void Send(GameObject* target, void (IPointerHandler::*hook)());

  std::deque<Event> queue_;
  bool pointerSeen_ = false;
  bool hitValid_ = false;
  HitKey hitKey_;
  GameObject* hit_ = nullptr;
  Vec2 position_{};
  int touchCount_ = 0;
  bool held_ = false;
  GameObject* pressed_ = nullptr;
  bool backQueued_ = false;
  bool backThisFrame_ = false;
};

}  // namespace engine
