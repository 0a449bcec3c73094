#include "presentation/input/UnitDragAcceptor.h"

#include "core/board/GridPathFinder.h"
#include "core/flow/BonusManager.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Engine.h"
#include "presentation/views/CellView.h"
#include "text/LSM.h"

void UnitDragAcceptor::OnDrop(Unit& unit) {
  if (Cell* cell = cellView->GetCell()) UnitDropCommands::Drop(unit, *cell, stepDelay);
}

void UnitDragAcceptor::CheckSpendCharge(Unit& u) {
  if (u.props.Type() == UnitType::Planes &&
      HasScienceInScienceMode(*UnitOwnerCommands::GetOwner(u), ScienceKinds::PilotsEducation)) {
    return;
  }
  u.charge.SpendCharge();
  u.UpdateView();
}

namespace UnitDropCommands {
namespace {

bool Marked(CellAvState state, Cell& cell) { return MapManager::Instance()->pathFinder->IsAv(state, cell); }

bool Allowed(LevelActionKinds action) { return LevelManager::Instance()->IsAvAction(action); }

// The end of an action whose animation plays before the turn ends.
void DelayedTail(Unit& unit, LevelActionKinds action, float stepDelay) {
  UnitDragAcceptor::CheckSpendCharge(unit);
  engine::bus().Broadcast(MessageKinds::PRE_FINISH_PLAYER_TURN);
  PlayerManager::Instance()->FinishTurnAfter(stepDelay);
  engine::bus().Broadcast(MessageKinds::ON_LEVEL_ACTION, action);
}

}  // namespace

void Drop(Unit& unit, Cell& cell, float stepDelay) {
  // A merge, or an upgrade earned by a kill, destroys the unit object the drop
  // holds; its charge is still spent afterwards.
  const UnitPtr keep = unit.shared_from_this();
  PlayerManager& human = *PlayerManager::Instance();
  if (UnitOwnerCommands::GetOwner(unit) != human.player.get()) return;
  // One action a turn: a drop while the turn's end is pending changes nothing.
  if (human.IsTurnEnding()) return;

  if (Marked(CellAvState::AvForMove, cell) && Allowed(LevelActionKinds::Move) && human.TryBeginTurnEnd()) {
    GameSounds::Play(Sounds::Move);
    UnitPlaceCommands::PlaceNow(unit, cell);
    UnitDragAcceptor::CheckSpendCharge(unit);
    human.FinishTurn();
    engine::bus().Broadcast(MessageKinds::ON_LEVEL_ACTION, LevelActionKinds::Move);
    return;
  }
  if (Marked(CellAvState::AvForMerge, cell) && Allowed(LevelActionKinds::Merge) && human.TryBeginTurnEnd()) {
    UnitPlaceCommands::RemUnitFromCell(unit.place.cell);
    UnitPlaceCommands::MergeNow(unit, *cell.place.unit);
    DelayedTail(unit, LevelActionKinds::Merge, stepDelay);
    return;
  }
  if (Marked(CellAvState::AvForMerge_NoScience, cell) && Allowed(LevelActionKinds::Merge)) {
    FlowPorts::ShowMessage(LSM::S(LocalStrings::Label_Sciences_Map_NotAvScience) +
                           std::to_string(unit.props.Level() + 2));
    return;
  }
  if (Marked(CellAvState::AvForAttack, cell) && Allowed(LevelActionKinds::Attack) && human.TryBeginTurnEnd()) {
    UnitAttackCommands::ProcessBattle(unit, *cell.place.unit);
    UnitDragAcceptor::CheckSpendCharge(unit);
    UnitsManager::Instance()->animProc->PlayBattle(cell);
    engine::bus().Broadcast(MessageKinds::PRE_FINISH_PLAYER_TURN);
    engine::bus().Broadcast(MessageKinds::ON_LEVEL_ACTION, LevelActionKinds::Attack);
    human.FinishTurnAfter(stepDelay);
    return;
  }
  if (Marked(CellAvState::AvForHeal, cell) && Allowed(LevelActionKinds::Heal) && human.TryBeginTurnEnd()) {
    UnitCommonCommands::CureRand(*cell.place.unit, Settings::maxHeal);
    UnitDragAcceptor::CheckSpendCharge(unit);
    human.FinishTurn();
    engine::bus().Broadcast(MessageKinds::ON_LEVEL_ACTION, LevelActionKinds::Heal);
    return;
  }
  if (Marked(CellAvState::AvForBonus, cell) && Allowed(LevelActionKinds::TakeBonus) && human.TryBeginTurnEnd()) {
    BonusManager::Instance()->ProcessBonus(cell.place.bonus, cell, unit);
    DelayedTail(unit, LevelActionKinds::TakeBonus, stepDelay);
    return;
  }
  if (GameManager::Instance()->state == GameStates::PlayerTurn && !unit.charge.IsCharged() &&
      Allowed(LevelActionKinds::ShowMessageHasNoPower)) {
    FlowPorts::ShowMessage(LSM::S(LocalStrings::Label_Message_UnitHasNoPower));
  }
}

}  // namespace UnitDropCommands
