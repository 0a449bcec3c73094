/*
 * Carries out the human's actions and enforces one action per turn. An entry first checks that the
 * turn is free, then its own conditions, and claims the turn's end through PlayerManager last. A
 * unit drop walks a table whose rows pair a path finder mark with a level gate, an effect and a
 * way to end the turn. Drops, new units and skips are then announced on ON_LEVEL_ACTION; perks are
 * not.
 */
#include "core/flow/HumanActionCommands.h"

#include <stdexcept>
#include <string>

#include "core/Settings.h"
#include "core/board/GridPathFinder.h"
#include "core/flow/BonusManager.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/PerksManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/Sounds.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/UnitAnimProc.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "engine/Engine.h"
#include "text/LSM.h"

namespace HumanActionCommands {
namespace {

PlayerManager& Human() { return *PlayerManager::Instance(); }
bool IsPlayerTurn() { return GameManager::Instance()->state == GameStates::PlayerTurn; }
bool Marked(CellAvState state, const Cell& cell) { return MapManager::Instance()->pathFinder->IsAv(state, cell); }
bool Allowed(LevelActionKinds action) { return LevelManager::Instance()->IsAvAction(action); }
void Announce(LevelActionKinds action) { engine::bus().Broadcast(MessageKinds::ON_LEVEL_ACTION, action); }

// The two halves of the one-action latch, used alike by every entry: none is
// considered while an action waits for its turn end, and an entry claims the
// turn with its last test.
bool TurnTaken() { return Human().IsTurnEnding(); }
bool ClaimTurn() { return Human().TryBeginTurnEnd(); }

// ---- the drop rows' effects ----

void Move(Unit& unit, Cell& cell) {
  GameSounds::Play(Sounds::Move);
  UnitPlaceCommands::PlaceNow(unit, cell);
}

// The dragged unit leaves its old cell first, while unit.place.cell still points there; MergeNow
// then works on the two units alone.
void Merge(Unit& unit, Cell& cell) {
  UnitPlaceCommands::RemUnitFromCell(unit.place.cell);
  UnitPlaceCommands::MergeNow(unit, *cell.place.unit);
}

void MergeNeedsScience(Unit& unit, Cell&) {
  // The message ends with the unit's level plus 2: levels start at 0, so a level-0 unit shows 2,
  // the next level counted from one.
  FlowPorts::ShowMessage(LSM::S(LocalStrings::Label_Sciences_Map_NotAvScience) +
                         std::to_string(unit.props.Level() + 2));
}

void Attack(Unit& unit, Cell& cell) {
  // The battle is settled before its animation starts, so the animation plays over a decided
  // result.
  UnitAttackCommands::ProcessBattle(unit, *cell.place.unit);
  UnitsManager::Instance()->animProc->PlayBattle(cell);
}

// The dropped unit has no part in the effect; its cost is the charge that DropUnit spends
// afterwards.
void Heal(Unit&, Cell& cell) { UnitCommonCommands::CureRand(*cell.place.unit, Settings::maxHeal); }

void TakeBonus(Unit& unit, Cell& cell) { BonusManager::Instance()->ProcessBonus(cell.place.bonus, cell, unit); }

using HK = HumanActionKind;
using LA = LevelActionKinds;

// Both merge marks share one action and differ in their end: the second only explains the refusal
// and leaves the turn unclaimed. DropUnit does not read the kind column.
constexpr DropRow kDropRows[] = {
    {CellAvState::AvForMove, LA::Move, HK::Move, DropEnd::Now, Move},
    {CellAvState::AvForMerge, LA::Merge, HK::Merge, DropEnd::AfterStepDelay, Merge},
    {CellAvState::AvForMerge_NoScience, LA::Merge, HK::Merge, DropEnd::Refusal, MergeNeedsScience},
    {CellAvState::AvForAttack, LA::Attack, HK::Attack, DropEnd::AfterStepDelay, Attack},
    {CellAvState::AvForHeal, LA::Heal, HK::Heal, DropEnd::Now, Heal},
    {CellAvState::AvForBonus, LA::TakeBonus, HK::Bonus, DropEnd::AfterStepDelay, TakeBonus},
};

// Runs as the callback of the creation animation, so the energy counter is reset and the claimed
// turn finished only once the unit is shown.
void AfterNewUnitShown() {
  Human().player->energy.ResetCounter();
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  Human().FinishTurn();
  Announce(LevelActionKinds::CreateNewUnit);
}

// The perk's checker, when it may be fired now as a perk of `type`.
IPerkChecker* UsablePerk(PerksKinds perk, PerkTypes type) {
  const sPerk& row = PerksManager::Instance()->dict->Get(perk);
  if (row.type != type) {
    throw std::logic_error("perk " + std::to_string(static_cast<int>(perk)) + " fired as the other type");
  }
  // Null means a plain refusal: the human does not have the perk active, or its checker finds no
  // use for it now.
  if (!Human().player->perks.Get(perk).isActive || !row.checker->IsAv()) return nullptr;
  return row.checker.get();
}

}  // namespace

std::span<const DropRow> DropRows() { return kDropRows; }

bool DropUnit(Unit& unit, Cell& cell, float stepDelay) {
  // A merge, or an upgrade earned by a kill, destroys the unit object the drop
  // holds; its charge is still spent afterwards.
  const UnitPtr keep = unit.shared_from_this();
  // The game state is not tested here; for a row that acts, ClaimTurn tests it below.
  if (UnitOwnerCommands::GetOwner(unit) != Human().player.get() || TurnTaken()) return false;
  for (const DropRow& row : kDropRows) {
    if (!Marked(row.mark, cell) || !Allowed(row.action)) continue;
    if (row.ends == DropEnd::Refusal) {
      row.effect(unit, cell);
      return false;
    }
    // TurnTaken was false above, so a failed claim means it is not the human's turn. The remaining
    // rows cannot claim either, and the drop ends in false without a message.
    if (!ClaimTurn()) continue;
    row.effect(unit, cell);
    CheckSpendCharge(unit);
    if (row.ends == DropEnd::Now) {
      Human().FinishTurn();
    } else {
      engine::bus().Broadcast(MessageKinds::PRE_FINISH_PLAYER_TURN);
      Human().FinishTurnAfter(stepDelay);
    }
    // For a row that ends now, this goes out after FinishTurn has run; for a delayed row it goes
    // out while the turn is still waiting to end.
    Announce(row.action);
    return true;
  }
  // Reached when no row was carried out or refused; a charged unit dropped on an unmarked cell
  // gets no message.
  if (IsPlayerTurn() && !unit.charge.IsCharged() && Allowed(LevelActionKinds::ShowMessageHasNoPower)) {
    FlowPorts::ShowMessage(LSM::S(LocalStrings::Label_Message_UnitHasNoPower));
  }
  return false;
}

bool NewUnitDragAllowed() {
  const Player& human = *Human().player;
  // IsMyTurn stays true while a claimed turn waits for its end, which is why DropNewUnit tests
  // TurnTaken as well.
  return Human().IsMyTurn() && human.energy.IsAvNewUnit() && UnitTownCaptureCommands::IsAvNewUnitGeneration(human);
}

void RefuseNewUnitDrag() {
  if (!IsPlayerTurn()) return;
  // A full counter means the population was short.
  FlowPorts::ShowMessage(LSM::S(Human().player->energy.IsAvNewUnit()
                                    ? LocalStrings::Label_Message_NewUnitHasNoPopulationToCreate
                                    : LocalStrings::Label_Message_NewUnitHasNoPowerToCreate));
}

bool IsNeedCheckForLastCitizen() {
  const GameModes mode = GameModeManager::Instance()->CurrentMode;
  return (mode == GameModes::Towns || mode == GameModes::Science) &&
         UnitTownCaptureCommands::GetPopulation(*Human().player) == 1;
}

bool DropNewUnit(Cell& cell) {
  // The drag is refused before a drop can happen; a caller without a drag
  // gets the same answer here.
  if (TurnTaken() || !NewUnitDragAllowed()) return false;
  if (!Marked(CellAvState::AvForMove, cell) || !Allowed(LevelActionKinds::CreateNewUnit)) return false;
  // With a population of 1 the question is shown and the drop refused before any claim, so the
  // human can still act; with 2 the creation goes ahead.
  if (IsNeedCheckForLastCitizen()) {
    FlowPorts::ShowMessage(LSM::S(LocalStrings::Label_LastCitizenQuestion));
    return false;
  }
  // A cell without a shown view never completes the creation, and the claimed
  // turn would never end.
  if (!UnitAnimProc::IsShown(cell) || !ClaimTurn()) return false;
  Player& human = *Human().player;
  // Creation is booked before the animation starts, while the energy is reset only in
  // AfterNewUnitShown.
  UnitTownCaptureCommands::OnNewUnitCreate(human);
  UnitsManager::Instance()->animProc->PlayCreateNewUnit(cell, human, AfterNewUnitShown, 0);
  return true;
}

bool MaySkipTurn() { return !TurnTaken() && IsPlayerTurn() && Allowed(LevelActionKinds::SkipTurn); }

bool SkipTurn() {
  if (!MaySkipTurn() || !ClaimTurn()) return false;
  Human().FinishTurn();
  Announce(LevelActionKinds::SkipTurn);
  return true;
}

bool UsePerk(PerksKinds perk) {
  if (TurnTaken()) return false;
  IPerkChecker* checker = UsablePerk(perk, PerkTypes::Common);
  // The claim blocks every other action from here on; UsePerk does not call FinishTurn itself.
  if (!checker || !ClaimTurn()) return false;
  checker->Do();
  Human().player->perks.OnUse(perk);
  return true;
}

bool UsePerk(PerksKinds perk, Cell& cell) {
  if (TurnTaken()) return false;
  IPerkChecker* checker = UsablePerk(perk, PerkTypes::Local);
  // The target is tested before the claim, so a wrong cell costs neither the perk nor the turn.
  if (!checker || !checker->HasTarget(cell) || !ClaimTurn()) return false;
  Human().player->perks.OnUse(perk);
  checker->Do(cell);
  return true;
}

void CheckSpendCharge(Unit& u) {
  // The owner is dereferenced for a plane, so such a unit must still have one when this is called.
  if (u.props.Type() == UnitType::Planes &&
      HasScienceInScienceMode(*UnitOwnerCommands::GetOwner(u), ScienceKinds::PilotsEducation)) {
    return;
  }
  UnitCommonCommands::SpendCharge(u);
}

}  // namespace HumanActionCommands
