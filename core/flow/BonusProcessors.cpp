/*
 * Applies a taken bonus to the unit, its side and the board. Each handler plays its part of the
 * effect and clears the bonus from the cell, and all but the new-unit ones also bring the taker
 * onto that cell. Gains that belong to the side are followed by an interface update on the bus.
 */
#include "core/flow/BonusProcessors.h"

#include "core/Settings.h"
#include "core/board/Cell.h"
#include "core/board/ICellView.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace {

UnitAnimProc& Anim() { return *UnitsManager::Instance()->animProc; }

void RemoveBonus(Cell& cell) {
  cell.place.RemBonus();
  if (ICellView* v = cell.View()) v->UpdateView();
}

// A unit of the taker's side, level 0, 1 or 2, on the bonus cell.
void BringNewUnit(Cell& cell, const Unit& unit) {
  Player& side = *UnitCommonCommands::GetPlayer(unit);
  UnitsManager::Instance()->builder->CreateUnit(side, engine::Random::Range(0, Settings::maxLevel - 1), cell);
}

// Tests the level cap, then the base limit, then whether the next level may stand on the cell. The
// base count matters only for a unit at maxLevel - 1, because one more level makes it a base.
bool MayUpgrade(const Unit& unit, const Cell& cell) {
  const int level = unit.props.Level();
  if (level >= Settings::maxLevel) return false;
  const Player& side = *UnitCommonCommands::GetPlayer(unit);
  if (level == Settings::maxLevel - 1 && PlayerCommonCommands::GetBasesCount(side) >= Settings::maxBaseCount) {
    return false;
  }
  return UnitCommonCommands::IsAvToMove(side, level + 1, cell);
}

}  // namespace

void BonusProcHeal::Do(Cell& cell, Unit& unit) {
  UnitPlaceCommands::PlaceNow(unit, cell);
  RemoveBonus(cell);
  UnitCommonCommands::Restore(unit);
}

void BonusProcNewUnit::Do(Cell& cell, Unit& unit) {
  Anim().PlayBonusNewUnit(cell);
  // Placed again where it stands: its view comes back from the drag.
  UnitPlaceCommands::PlaceNow(unit, *unit.place.cell);
  BringNewUnit(cell, unit);
  RemoveBonus(cell);
}

// The flag's value is ignored: choosing this overload is what skips placing the taker again.
void BonusProcNewUnit::Do(Cell& cell, Unit& unit, bool /*noMoving*/) {
  Anim().PlayBonusNewUnit(cell);
  BringNewUnit(cell, unit);
  RemoveBonus(cell);
}

void BonusProcResources::Do(Cell& cell, Unit& unit) {
  Anim().PlayBonusEnergy(cell);
  UnitCommonCommands::GetPlayer(unit)->energy.Complete();
  // Sent after the energy is filled, so that listeners read the new value.
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  UnitPlaceCommands::PlaceNow(unit, cell);
  RemoveBonus(cell);
}

void BonusProcScience::Do(Cell& cell, Unit& unit) {
  Anim().PlayBonusScience(cell);
  UnitCommonCommands::GetPlayer(unit)->scienceCounter.AddPoints(BonusProcScience::kPoints);
  engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE);
  UnitPlaceCommands::PlaceNow(unit, cell);
  RemoveBonus(cell);
}

void BonusProcUpgrade::Do(Cell& cell, Unit& unit) {
  const UnitPtr keep = unit.shared_from_this();  // the upgrade destroys it
  // The unit leaves its old cell before the choice below, so both branches only have to deal with
  // the bonus cell.
  UnitPlaceCommands::RemUnitFromCell(unit.place.cell);
  Anim().PlayBonusUpgrade(cell);
  if (MayUpgrade(unit, cell)) {
    UnitPlaceCommands::UpgradeNow(unit, cell);
    RemoveBonus(cell);
  } else {
    // A refused upgrade still uses up the bonus, and the unit moves onto the cell at its present
    // level.
    RemoveBonus(cell);
    UnitPlaceCommands::PlaceNow(unit, cell);
  }
}
