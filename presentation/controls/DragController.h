// Turns the pointer events on a draggable object into touch, drag and release,
// lifts the object in front of the board while it is held, makes it follow the
// finger, and on release finds the drop target under it. Every decision goes
// to the object's drag processor.
//
// Whether a press became a drag follows from the press alone (how long it is
// held, how far the pointer went from where it pressed), tested every frame
// it is held and at the release, wherever the pointer is and however fast it
// moved; the drop is decided where the pointer was released. At every end of
// a gesture the object gets back exactly what it had at the press.
#pragma once

#include "core/messages/MessageKinds.h"
#include "engine/Bus.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Scene.h"

class DragController;

enum class DragStates { Touch = 0, Drag = 1, Release = 2, CenterAtObject = 3 };

class IDragProcessor : public engine::Component {
 public:
  DragController* controller = nullptr;  // the controller of the same object

  virtual void OnStartTouch() {}
  virtual void OnStartDrag() {}
  virtual void OnDragNoAv() {}
  virtual void OnFinishNoHit();
  virtual void OnClick();
  virtual void OnFinishHit(engine::RaycastHit2D hit) { ProcessHit(hit); }
  virtual void ProcessHit(engine::RaycastHit2D hit);
  // May the object be pressed at all?
  virtual bool IsAvDrag() { return true; }
  // May the pressed object turn into a drag?
  virtual bool IsAvDragMoving() { return true; }

 protected:
  void Release();
};

class DragController : public engine::Component, public engine::IPointerHandler {
 public:
  static constexpr float dragMinTime = 0.15f;
  static constexpr float dragMinDistance = 0.2f;

  IDragProcessor* dragProcessor = nullptr;
  DragStates dragState = DragStates::Release;
  engine::Vec3 touchStart{};
  engine::Vec3 startPosition{};
  engine::Vec3 touchCurrent{};
  float zUp = -50.0f;
  float timeTillDrag = 0;  // how long the press has been held
  float cashedZ = 0;
  int draggedPlaceMask = 0;  // layer of the drop targets' colliders
  engine::Transform* dragTransform = nullptr;

  void ProcessStartDrag();
  void CheckStartDrag();
  void ProcessDrag();
  void ProcessMouseUp();
  // Puts the object back as it was at the last accepted press; after that,
  // or before any, it changes nothing.
  void ResetPosition();
  void ResetState();
  // A gesture that ends without its release (another press, the window's
  // focus gone, the opponent's turn begun): the object goes back and the
  // processor hears a drop on nothing.
  void CancelGesture();

  void OnPointerDown() override { ProcessStartDrag(); }
  void OnPointerHeld() override;
  void OnPointerUp() override { ProcessMouseUp(); }
  void OnPointerCancel() override { CancelGesture(); }

 protected:
  // While active it hears the opponent's turn begin, which puts a held object
  // back.
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Held() const { return dragState == DragStates::Touch || dragState == DragStates::Drag; }
  void Follow();
  void CheckHitInCell();

  // What the object had at the accepted press, kept until it is put back.
  struct Recorded {
    engine::Transform* parent = nullptr;
    engine::Vec3 localScale{1, 1, 1};
  };
  bool recorded_ = false;
  Recorded recordedAt_;
  engine::Micros pressedAt_ = 0;
  engine::Subscriptions subscriptions_{engine::bus()};
};
