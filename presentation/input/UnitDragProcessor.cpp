/*
 * Limits dragging to the player's turn and to units of the player's own race, and reports each
 * gesture on the message bus. A drag start sends ON_UNIT_DRAG; a hit, a miss and a click each send
 * ON_UNIT_DROP, so listeners learn that the gesture is over however it ends.
 */
#include "presentation/input/UnitDragProcessor.h"

#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/Sounds.h"
#include "core/units/Unit.h"
#include "engine/Engine.h"
#include "presentation/input/UnitDragAcceptor.h"
#include "presentation/views/UnitView.h"

bool UnitDragProcessor::IsAvDrag() { return GameManager::Instance()->state == GameStates::PlayerTurn; }

bool UnitDragProcessor::IsAvDragMoving() {
  // While the turn's one action waits for its turn end, nothing more is lifted.
  return unitView->unit->props.Race() == PlayerManager::Instance()->player->race.RaceKind() &&
         !PlayerManager::Instance()->IsTurnEnding();
}

void UnitDragProcessor::OnStartDrag() { engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, unitView->unit); }

void UnitDragProcessor::OnFinishHit(engine::RaycastHit2D hit) {
  // The drop may destroy the unit: keep it until the drop is announced.
  const UnitPtr unit = unitView->unit->shared_from_this();
  IDragProcessor::OnFinishHit(hit);
  // A collider without an acceptor triggers no action here, yet the drop is still announced below.
  if (auto* acceptor = hit.collider->gameObject().GetComponent<UnitDragAcceptor>()) acceptor->OnDrop(*unit);
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DROP, unit.get());
}

void UnitDragProcessor::OnFinishNoHit() {
  IDragProcessor::OnFinishNoHit();
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DROP, unitView->unit);
}

void UnitDragProcessor::OnClick() {
  IDragProcessor::OnClick();
  Unit* unit = unitView->unit;
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DROP, unit);
  // Checked after the announcement, so a level that forbids the dialog still ends the gesture.
  if (!LevelManager::Instance()->IsAvAction(LevelActionKinds::OpenUnitInfo)) return;
  GameSounds::Play(Sounds::Click);
  if (FlowPorts::dialogs) FlowPorts::dialogs->OpenUnitInfo(*unit);
}
