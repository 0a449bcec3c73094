/*
 * Turns a drag from the new-unit slot into bus messages and, when it ends on a cell's acceptor,
 * into a purchase attempt. A hit, a miss and a plain click all end with ON_NEW_UNIT_DROP, so
 * listeners to the drag's start also learn of its end when nothing was bought.
 */
#include "presentation/input/PlayerNewUnitDragProcessor.h"

#include "core/flow/HumanActionCommands.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"
#include "presentation/input/PlayerNewUnitDragAcceptor.h"

bool PlayerNewUnitDragProcessor::IsAvDrag() {
  // A purchase stays the turn's one action while its unit is still appearing.
  return HumanActionCommands::NewUnitDragAllowed() && !PlayerManager::Instance()->IsTurnEnding();
}

void PlayerNewUnitDragProcessor::OnDragNoAv() { engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DRAG_NOT_AV); }

void PlayerNewUnitDragProcessor::OnStartDrag() { engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DRAG); }

void PlayerNewUnitDragProcessor::OnFinishHit(engine::RaycastHit2D hit) {
  IDragProcessor::OnFinishHit(hit);
  // OnDrop's result is ignored: the drop message follows a refused purchase too.
  if (auto* acceptor = hit.collider->gameObject().GetComponent<PlayerNewUnitDragAcceptor>()) acceptor->OnDrop();
  engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DROP);
}

void PlayerNewUnitDragProcessor::OnClick() {
  IDragProcessor::OnClick();
  engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DROP);
}

void PlayerNewUnitDragProcessor::OnFinishNoHit() {
  IDragProcessor::OnFinishNoHit();
  engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DROP);
}
