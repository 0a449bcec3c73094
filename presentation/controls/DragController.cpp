/*
 * Runs the hold as a state machine: a press gives Touch, enough time or travel gives Drag, and the
 * end of the hold gives Release. The controller moves the transform, while the processor grants
 * permission and receives the outcome. The processor's default finishing hooks come back through
 * Release(), which restores the position saved at the press. An override of such a hook has to end
 * the hold itself, because the controller does not change dragState after a hit, a miss or a
 * click.
 */
#include "presentation/controls/DragController.h"

#include "engine/Engine.h"

void IDragProcessor::Release() {
  controller->dragState = DragStates::Release;
  controller->ResetPosition();
}

void IDragProcessor::OnFinishNoHit() { Release(); }
void IDragProcessor::OnClick() { Release(); }
void IDragProcessor::ProcessHit(engine::RaycastHit2D) { Release(); }

void DragController::OnEnable() {
  subscriptions_.Add(MessageKinds::ON_ENDTURN_AI, [this] {
    // Only a held object is put back; one that was never pressed still has a zero startPosition
    // and would jump there.
    if (dragState == DragStates::Touch || dragState == DragStates::Drag) ResetState();
  });
}

void DragController::OnDisable() { subscriptions_.Clear(); }

void DragController::ProcessStartDrag() {
  if (!dragProcessor->IsAvDrag()) {
    dragProcessor->OnDragNoAv();
    return;
  }
  dragProcessor->OnStartTouch();
  dragState = DragStates::Touch;
  timeTillDrag = 0;
  touchStart = engine::input().PointerWorld();
  touchStart.z = 0;
  // Saved before the lift, so that a reset also undoes zUp.
  startPosition = dragTransform->localPosition();
  dragTransform->SetLocalPosition(startPosition + engine::Vec3{0, 0, zUp});
  // The lift is in local units but ProcessDrag sets world positions, so the lifted depth is kept
  // as a world z.
  cashedZ = dragTransform->position().z;
}

void DragController::CheckStartDrag() {
  if (dragState != DragStates::Touch) return;
  const engine::Vec3 p = engine::input().PointerWorld();
  timeTillDrag += engine::scheduler().DeltaTime();
  const float travel = (engine::Vec2{p.x, p.y} - touchStart.xy()).Length();
  // Either limit is enough: 0.3 units of travel after 0.05 s starts the drag, and so does 0.15 s
  // without moving.
  if (timeTillDrag < dragMinTime && travel < dragMinDistance) return;
  if (dragProcessor->IsAvDragMoving()) {
    dragState = DragStates::Drag;
    dragProcessor->OnStartDrag();
  } else {
    dragState = DragStates::Release;
    ResetPosition();
    dragProcessor->OnFinishNoHit();
  }
}

void DragController::ProcessDrag() {
  if (dragState != DragStates::Touch && dragState != DragStates::Drag) return;
  if (engine::input().touchCount() >= 2) {
    dragProcessor->OnFinishNoHit();
    return;
  }
  const engine::Vec3 p = engine::input().PointerWorld();
  touchCurrent = {p.x, p.y, cashedZ};
  dragTransform->SetPosition(touchCurrent);
}

void DragController::ProcessMouseUp() {
  switch (dragState) {
    case DragStates::Drag:
      CheckHitInCell();
      break;
    case DragStates::Touch:
      dragProcessor->OnClick();
      break;
    default:
      // Also reached when the hold has already ended, for example by a second finger, so
      // OnFinishNoHit can run twice for one press.
      dragProcessor->OnFinishNoHit();
      break;
  }
}

void DragController::CheckHitInCell() {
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
  dragTransform->SetLocalPosition(startPosition);
  dragTransform->SetLocalScale({1, 1, 1});
}

void DragController::ResetState() {
  dragState = DragStates::Release;
  ResetPosition();
}
