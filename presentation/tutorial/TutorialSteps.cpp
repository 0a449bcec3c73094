/*
 * Gives each step its allowed actions, the action that completes it, the board it needs and the
 * cursor that shows it. Steps that lay out a lesson do so in OnStartStep and keep the cells in
 * members for StartStepAnimation, so OnStartStep has to run first. When no unit or free cell is
 * found the cell stays null, and TutorialCursor then plays nothing. The last two steps name no
 * needed action and judge the board after each report instead.
 */
#include "presentation/tutorial/TutorialSteps.h"

#include "core/Settings.h"
#include "core/board/GridGeometry.h"
#include "core/flow/BonusManager.h"
#include "core/flow/FlowPorts.h"
#include "core/units/Unit.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "presentation/tutorial/TutorialBoard.h"
#include "presentation/tutorial/TutorialCursor.h"
#include "presentation/tutorial/TutorialManager.h"

using LA = LevelActionKinds;
using LS = LocalStrings;
using TutorialBoard::CreateUnit;
using TutorialBoard::FirstHumanUnitCell;
using TutorialBoard::IsLessonRow;
using TutorialBoard::Neighs;
using TutorialBoard::PickFreeCell;

namespace {

// These three dereference without a check: both sides and the manager must exist when they are
// called.
Player& Human() { return *UnitOwnerCommands::HumanSide(); }
Player& Opponent() { return *UnitOwnerCommands::OpponentSide(); }
TutorialManager& Manager() { return *TutorialManager::Instance(); }

}  // namespace

// ---- 0 to 3: one action each, nothing laid out ----

TutorialStep_CreateUnit::TutorialStep_CreateUnit(int num)
    : ITutorialStep(num, LS::Tutorial_m_CreateUnit, {LA::CreateNewUnit}, LA::CreateNewUnit) {}

void TutorialStep_CreateUnit::StartStepAnimation() {
  // The slot is null while the HUD has none; PlayMoving then leaves the cursor as it is.
  TutorialCursor::PlayMoving(Manager().hudNewUnitSlot, TutorialCursor::CellTransform(GridGeometry::GetCell(2, 0)));
}

TutorialStep_Move::TutorialStep_Move(int num) : ITutorialStep(num, LS::Tutorial_m_Move, {LA::Move}, LA::Move) {}

void TutorialStep_Move::StartStepAnimation() {
  Cell* from = FirstHumanUnitCell();
  // Neighs takes a reference, so a missing unit has to be caught here.
  if (!from) return;
  TutorialCursor::PlayMoving(from, GridGeometry::PickRandom(Neighs(*from)));
}

TutorialStep_UnitInfo::TutorialStep_UnitInfo(int num)
    : ITutorialStep(num, LS::Tutorial_m_UnitInfo, {LA::OpenUnitInfo}, LA::OpenUnitInfo) {}

void TutorialStep_UnitInfo::StartStepAnimation() { TutorialCursor::PlayPoint(FirstHumanUnitCell()); }

TutorialStep_SkipTurn::TutorialStep_SkipTurn(int num)
    : ITutorialStep(num, LS::Tutorial_m_SkipTurn, {LA::SkipTurn}, LA::SkipTurn) {}

void TutorialStep_SkipTurn::StartStepAnimation() { TutorialCursor::PlayPoint(Manager().hudTurnButton); }

// ---- 4 to 8: a lesson laid out beside the player's unit ----

TutorialStep_Merge::TutorialStep_Merge(int num) : ITutorialStep(num, LS::Tutorial_m_Merge, {LA::Merge}, LA::Merge) {}

void TutorialStep_Merge::OnStartStep() {
  cellUnit = FirstHumanUnitCell();
  // With the unit on row 1, neighbours on row 2 are dropped before the draw, so its partner
  // appears on row 0 or 1.
  cellForMerge = cellUnit ? PickFreeCell(Neighs(*cellUnit, IsLessonRow)) : nullptr;
  if (cellForMerge) CreateUnit(Human(), 0, *cellForMerge);
}

void TutorialStep_Merge::StartStepAnimation() { TutorialCursor::PlayMoving(cellUnit, cellForMerge); }

TutorialStep_Attack::TutorialStep_Attack(int num)
    : ITutorialStep(num, LS::Tutorial_m_Attack, {LA::Attack}, LA::Attack) {}

void TutorialStep_Attack::OnStartStep() {
  cellUnit = FirstHumanUnitCell();
  // No row test here: the opponent's unit may stand on any free neighbour, outside the home rows
  // as well.
  cellForAttack = cellUnit ? PickFreeCell(Neighs(*cellUnit)) : nullptr;
  if (cellForAttack) TutorialBoard::Weaken(CreateUnit(Opponent(), 0, *cellForAttack), 1);
}

void TutorialStep_Attack::StartStepAnimation() { TutorialCursor::PlayMoving(cellUnit, cellForAttack); }

TutorialStep_Heal::TutorialStep_Heal(int num) : ITutorialStep(num, LS::Tutorial_m_Heal, {LA::Heal}, LA::Heal) {}

void TutorialStep_Heal::OnStartStep() {
  // Found before the new unit is laid; a search afterwards could return the new one if it came
  // first in board order.
  cellUnit = FirstHumanUnitCell();
  cellBase = cellUnit ? PickFreeCell(Neighs(*cellUnit, IsLessonRow)) : nullptr;
  if (cellBase) CreateUnit(Human(), Settings::maxLevel, *cellBase);
}

// The slide starts at the unit just laid and ends at the player's first one, the reverse of the
// Merge lesson.
void TutorialStep_Heal::StartStepAnimation() { TutorialCursor::PlayMoving(cellBase, cellUnit); }

TutorialStep_Bonus::TutorialStep_Bonus(int num)
    : ITutorialStep(num, LS::Tutorial_m_Bonus, {LA::TakeBonus}, LA::TakeBonus) {}

void TutorialStep_Bonus::OnStartStep() {
  // Cells with units leave the draw up front; PickFreeCell still passes over those taken by a
  // bonus, a site or a reservation.
  const auto withoutUnit = [](const Cell& c) { return !c.place.HasUnit() && IsLessonRow(c); };
  // Exactly level 1: units of other levels are passed over, and without a match no bonus is laid.
  cellUnit = FirstHumanUnitCell(1);
  cellBonus = cellUnit ? PickFreeCell(Neighs(*cellUnit, withoutUnit)) : nullptr;
  if (cellBonus) BonusManager::Instance()->builder->CreateBonus(*cellBonus, BonusKinds::NewUnit);
}

void TutorialStep_Bonus::StartStepAnimation() { TutorialCursor::PlayMoving(cellUnit, cellBonus); }

TutorialStep_AttackForUpgrade::TutorialStep_AttackForUpgrade(int num)
    : ITutorialStep(num, LS::Tutorial_m_AttackForUpgrade, {LA::Attack}, LA::Attack) {}

void TutorialStep_AttackForUpgrade::OnStartStep() {
  // Steps are reused, and both early returns below leave these two as set here. Without the reset
  // the step would still refer to the last battle's unit and cell.
  unit.reset();
  cellForAttack = nullptr;
  cellUnit = FirstHumanUnitCell(1);
  cellBaseUnit = FirstHumanUnitCell(Settings::maxLevel);
  if (!cellUnit) return;
  Unit& u = *cellUnit->place.unit;
  unit = u.shared_from_this();
  // An earlier turn may have spent its charge, which it needs for the attack this step asks for.
  UnitCommonCommands::Recharge(u);
  const std::vector<Cell*> candidates = Neighs(*cellUnit, [](const Cell& c) { return c.place.IsTotallyFree(); });
  if (candidates.empty()) return;
  // The first free neighbour in board order, not a random one as in the Attack lesson. The list
  // holds free cells only, so no further check is needed.
  cellForAttack = candidates.front();
  TutorialBoard::Weaken(CreateUnit(Opponent(), 2, *cellForAttack), 4);
}

void TutorialStep_AttackForUpgrade::StartStepAnimation() { TutorialCursor::PlayMoving(cellUnit, cellForAttack); }

// ---- 9 and 10: free play until the board says the step is done ----

TutorialStep_GoToEnemyTerritory::TutorialStep_GoToEnemyTerritory(int num)
    : ITutorialStep(num, LS::Tutorial_m_GoToEnemyTerritory,
                    {LA::Move, LA::Attack, LA::CreateNewUnit, LA::SkipTurn, LA::Merge, LA::OpenUnitInfo,
                     LA::ShowMessageHasNoPower},
                    LA::None) {}

void TutorialStep_GoToEnemyTerritory::OnStartStep() { enemyTerrCell = GridGeometry::GetCell(2, 3); }

void TutorialStep_GoToEnemyTerritory::StartStepAnimation() { TutorialCursor::PlayPoint(enemyTerrCell); }

// The kind of action is ignored. Any report closes the windows and then checks the cell, so the
// step can end on a move, on a new unit or on whatever else put a unit there.
void TutorialStep_GoToEnemyTerritory::ProcessAction(LevelActionKinds, const std::function<void()>& OnFinish) {
  FlowPorts::CloseAllWindows();
  if (enemyTerrCell && enemyTerrCell->place.HasUnit()) OnFinish();
}

TutorialStep_DestroyEnemies::TutorialStep_DestroyEnemies(int num)
    : ITutorialStep(num, LS::Tutorial_m_DestroyEnemies,
                    {LA::CreateNewUnit, LA::Move, LA::SkipTurn, LA::ShowMessageHasNoPower, LA::Merge, LA::Attack,
                     LA::Heal, LA::TakeBonus, LA::OpenUnitInfo},
                    LA::None) {}

void TutorialStep_DestroyEnemies::OnStartStep() {
  // Leaves out the first and last rows: a gridY of 6 would give rows 1 to 4.
  const auto inner = [](const Cell& c) { return c.place.IsTotallyFree() && c.y() > 0 && c.y() < Settings::gridY - 1; };
  for (int i = 0; i < 3; ++i) {
    // Taken afresh on each round, because the unit laid in the round before has used up its cell.
    // It is a copy, so the erase does not touch the grid's own list.
    std::vector<Cell*> free = GridGeometry::Grid().cellsList;
    std::erase_if(free, [&inner](const Cell* c) { return !inner(*c); });
    // With no free inner cell left the round lays nothing, so there may be fewer than three new
    // units.
    if (Cell* c = GridGeometry::PickRandom(free)) CreateUnit(Opponent(), 0, *c);
  }
}

// This step has no single target, so it only clears the cursor left by the one before.
void TutorialStep_DestroyEnemies::StartStepAnimation() { TutorialCursor::Stop(); }

void TutorialStep_DestroyEnemies::ProcessAction(LevelActionKinds, const std::function<void()>& OnFinish) {
  FlowPorts::CloseAllWindows();
  const Player* opponent = &Opponent();
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    const Unit* u = c->place.unit.get();
    // One opponent's unit anywhere is enough to keep the step going, whether this step laid it or
    // it was there before. OnFinish is reached only when the whole grid has none.
    if (u && UnitOwnerCommands::GetOwner(*u) == opponent) return;
  }
  OnFinish();
}
