/*
 * Runs one press at a time through the states Touch, Drag and Release. The press records where the
 * object rests and lifts it, each held frame moves it and tests whether it has become a drag, and
 * the release turns into a click, a hit or a miss for the processor. The controller does not
 * itself end a gesture after reporting its outcome: the processor's default handlers do so through
 * Release(), and an override has to do the same or call ResetState().
 */
#include "presentation/controls/DragController.h"

#include "core/flow/PlayerManager.h"
#include "engine/Engine.h"

void IDragProcessor::Release() {
  controller->dragState = DragStates::Release;
  controller->ResetPosition();
}

void IDragProcessor::OnFinishNoHit() { Release(); }
void IDragProcessor::OnClick() { Release(); }
void IDragProcessor::ProcessHit(engine::RaycastHit2D) { Release(); }

void DragController::OnEnable() {
  // Both handlers capture this, so OnDisable has to drop them. Without a PlayerManager the second
  // one cancels nothing.
  subscriptions_.Add(MessageKinds::ON_ENDTURN_AI, [this] { CancelGesture(); });
  subscriptions_.Add(MessageKinds::ON_PLAYER_START_TURN, [this](Player* side) {
    const PlayerManager* human = PlayerManager::Instance();
    if (human && side != human->player.get()) CancelGesture();
  });
}

void DragController::OnDisable() { subscriptions_.Clear(); }

void DragController::OnPointerHeld() {
  // A second finger cancels the gesture rather than starting a drag.
  if (engine::input().touchCount() < 2) CheckStartDrag();
  ProcessDrag();
}

void DragController::ProcessStartDrag() {
  // A refused press leaves dragState as it was and records nothing.
  if (!dragProcessor->IsAvDrag()) {
    dragProcessor->OnDragNoAv();
    return;
  }
  // Still lifted from a press that never ended: back first, so that what is
  // recorded is the object at rest.
  ResetPosition();
  // The hook runs before the recording below, so a move or scaling done in it becomes part of the
  // rest position.
  dragProcessor->OnStartTouch();
  dragState = DragStates::Touch;
  timeTillDrag = 0;
  pressedAt_ = engine::scheduler().NowMicros();
  touchStart = engine::input().PointerWorld();
  touchStart.z = 0;
  startPosition = dragTransform->localPosition();
  recordedAt_ = {dragTransform->parent(), dragTransform->localScale()};
  recorded_ = true;
  dragTransform->SetLocalPosition(startPosition + engine::Vec3{0, 0, zUp});
  // Read after the lift and in world space, because Follow() sets a world position; taken earlier,
  // it would drop the object back to its resting depth.
  cashedZ = dragTransform->position().z;
}

void DragController::CheckStartDrag() {
  if (dragState != DragStates::Touch) return;
  const engine::Vec3 p = engine::input().PointerWorld();
  timeTillDrag = static_cast<float>(engine::scheduler().NowMicros() - pressedAt_) / 1e6f;
  const float travel = (engine::Vec2{p.x, p.y} - touchStart.xy()).Length();
  // Either limit is enough: 0.05 s with 0.3 of travel starts a drag, and so does 0.2 s without
  // moving; 0.05 s with 0.1 stays a touch.
  if (timeTillDrag < dragMinTime && travel < dragMinDistance) return;
  if (dragProcessor->IsAvDragMoving()) {
    dragState = DragStates::Drag;
    dragProcessor->OnStartDrag();
  } else {
    // The object is already back when the processor hears of it, so the default handler's own
    // reset changes nothing.
    dragState = DragStates::Release;
    ResetPosition();
    dragProcessor->OnFinishNoHit();
  }
}

void DragController::ProcessDrag() {
  if (!Held()) return;
  if (engine::input().touchCount() >= 2) {
    dragProcessor->OnFinishNoHit();
    return;
  }
  // Runs in Touch as well as Drag, so the object follows the finger before the press counts as a
  // drag.
  Follow();
}

void DragController::Follow() {
  const engine::Vec3 p = engine::input().PointerWorld();
  touchCurrent = {p.x, p.y, cashedZ};
  dragTransform->SetPosition(touchCurrent);
}

void DragController::ProcessMouseUp() {
  // A flick may become a drag only at its release.
  CheckStartDrag();
  switch (dragState) {
    case DragStates::Drag:
      // The last move may have come with the release.
      Follow();
      CheckHitInCell();
      break;
    case DragStates::Touch:
      dragProcessor->OnClick();
      break;
    default:
      // Reached when the press was refused or the gesture had already ended.
      dragProcessor->OnFinishNoHit();
      break;
  }
}

void DragController::CancelGesture() {
  if (Held()) dragProcessor->OnFinishNoHit();
}

void DragController::CheckHitInCell() {
  // The ray starts from the object, which Follow() has just put under the pointer.
  const engine::Vec3 at = dragTransform->position();
  const engine::RaycastHit2D hit =
      engine::Physics2D::Raycast(at.xy(), engine::Physics2D::LayerMask(draggedPlaceMask));
  if (hit) {
    dragProcessor->OnFinishHit(hit);
  } else {
    dragProcessor->OnFinishNoHit();
  }
}

void DragController::ResetPosition() {
  if (!recorded_) return;
  // Cleared first, so one recording is restored once; later calls return above.
  recorded_ = false;
  if (dragTransform->parent() != recordedAt_.parent) dragTransform->SetParent(recordedAt_.parent, false);
  // Position and scale are local, so they are set only after the recorded parent is back.
  dragTransform->SetLocalPosition(startPosition);
  dragTransform->SetLocalScale(recordedAt_.localScale);
}

void DragController::ResetState() {
  dragState = DragStates::Release;
  ResetPosition();
}
