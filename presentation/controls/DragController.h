// Turns the pointer events on a draggable object into touch, drag and release,
// lifts the object in front of the board while it is held, makes it follow the
// finger, and on release finds the drop target under it. Every decision goes
// to the object's drag processor.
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
  float timeTillDrag = 0;
  float cashedZ = 0;
  int draggedPlaceMask = 0;  // layer of the drop targets' colliders
  engine::Transform* dragTransform = nullptr;

  void ProcessStartDrag();
  void CheckStartDrag();
  void ProcessDrag();
  void ProcessMouseUp();
  void ResetPosition();
  void ResetState();

  void OnPointerDown() override { ProcessStartDrag(); }
  void OnPointerOver() override { CheckStartDrag(); }
  void OnPointerHeld() override { ProcessDrag(); }
  void OnPointerUp() override { ProcessMouseUp(); }

 protected:
  // While active it hears the end of the opponent's turn, which puts a held
  // object back.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CheckHitInCell();
  engine::Subscriptions subscriptions_{engine::bus()};
};
