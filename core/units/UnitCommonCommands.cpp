/*
 * Carries out the basic changes to a unit and answers the yes/no questions that movement asks
 * about cells. The cures share one helper, and Hurt mirrors it with a negative amount, so
 * listeners get one signed power change. Questions about surfaces end in MayStandOn, whether they
 * start from a live unit or from a side and a level. The owning side is looked up by race through
 * UnitOwnerCommands each time it is needed.
 */
#include "core/units/UnitCommonCommands.h"

#include "core/board/Cell.h"
#include "core/board/ICellView.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace UnitCommonCommands {
namespace {

// The message carries the gain that power.Cure reports back, not the requested value. The heal
// animation plays whatever the gain is.
void CureBy(Unit& unit, int value) {
  int gain = 0;
  unit.power.Cure(value, gain);
  engine::bus().Broadcast(MessageKinds::ON_UNIT_POWER_CHANGE, &unit, gain);
  unit.UpdateView();
  UnitsManager::Instance()->animProc->PlayHeal(unit);
}

}  // namespace

// The type's own surfaces are tested first, so sciences can add surfaces but not take one away. A
// Humans1 (Ground, Oil, Forest) gets onto Water with Ships and onto Mountains with either of two
// sciences, in the Science mode alone.
bool MayStandOn(const sUnit& type, const Player& side, SurfaceKinds s) {
  if (type.IsAvSurf(s)) return true;
  if (!IsScienceMode()) return false;
  if (s == SurfaceKinds::Mountains) {
    return side.scienceCollection.Contains(ScienceKinds::Mountains) ||
           side.scienceCollection.Contains(ScienceKinds::AncientPower);
  }
  if (s == SurfaceKinds::Water) return side.scienceCollection.Contains(ScienceKinds::Ships);
  return false;
}

void Hurt(Unit& unit, int value) {
  if (value <= 0) return;
  int fact = 0;
  unit.power.Hurt(value, fact);
  unit.UpdateView();
  engine::bus().Broadcast(MessageKinds::ON_UNIT_POWER_CHANGE, &unit, -fact);
}

// Sends no broadcast; the loss goes back through fact for the caller to use. It is zeroed before
// the guard, so a value of 0 or less does not leave an old number in it.
void HurtNoMessage(Unit& unit, int value, int& fact) {
  fact = 0;
  if (value <= 0) return;
  unit.power.Hurt(value, fact);
  unit.UpdateView();
}

void Cure(Unit& unit, int value) { CureBy(unit, value); }

// The upper bound is left out of the draw: value 3 calls Range(1, 4) and cures 1, 2 or 3.
void CureRand(Unit& unit, int value) { CureBy(unit, engine::Random::Range(1, value + 1)); }

// 20 is more than the highest full power in the UnitsDictionary table, which is 12.
void Restore(Unit& unit) { CureBy(unit, 20); }

void Recharge(Unit& unit) {
  unit.charge.Recharge();
  unit.UpdateView();
}

void SpendCharge(Unit& unit) {
  unit.charge.SpendCharge();
  unit.UpdateView();
}

void DestroyUnit(Unit& unit) {
  // The side's list owns the unit: keep it alive until the view is back.
  const UnitPtr keep = unit.shared_from_this();
  if (Cell* cell = unit.place.cell) {
    // The cell is emptied only if it still holds this very unit; another unit standing there by
    // now must stay.
    if (cell->place.unit.get() == &unit) cell->place.RemUnit();
    if (ICellView* v = cell->View()) v->UpdateView();
  }
  UnitOwnerCommands::GetOwner(unit)->units.Del(unit);
  UnitsManager::Instance()->destroyer->DestroyUnit(unit);
}

Player* GetPlayer(const Unit& unit) { return UnitOwnerCommands::GetOwner(unit); }

// Enemy and friend are told apart by race. An empty cell answers false here and in HasFriend, so
// one being false does not make the other true.
bool HasEnemy(const Cell& c, const Unit& forUnit) {
  return c.place.unit && c.place.unit->props.Race() != forUnit.props.Race();
}

bool HasFriend(const Cell& c, const Unit& forUnit) {
  return c.place.unit && c.place.unit->props.Race() == forUnit.props.Race();
}

bool HasBonus(const Cell& c, const Unit&) { return c.place.HasBonus(); }

bool HasMaxLevel(const Unit& unit) { return unit.props.Level() == Settings::maxLevel; }

bool IsAvToMove(const Unit& u, const Cell& cell) {
  return MayStandOn(*u.props.sUnit, *UnitOwnerCommands::GetOwner(u), cell.surf.surface);
}

// The level must be 0..4, since the dictionary throws for others.
bool IsAvToMove(const Player& side, int level, const Cell& cell) {
  return MayStandOn(UnitsManager::Instance()->dictionary->GetSUnit(side.race.RaceKind(), level), side,
                    cell.surf.surface);
}

bool IsAvRepairPerk(const Unit& u) {
  if (u.props.Perk() == RacePerks::RepairUnits) return true;
  return HasScienceInScienceMode(*UnitOwnerCommands::GetOwner(u), ScienceKinds::ModernMedicine);
}

void ProcessTurn(Player& player) {
  if (!HasScienceInScienceMode(player, ScienceKinds::WaterPower)) return;
  // Works on a copy: each cure broadcasts, and a listener that changed the side's list would
  // otherwise invalidate the loop.
  std::vector<UnitPtr> units = player.units.units;
  for (const UnitPtr& u : units) {
    // The cell link is tested first because a unit may be off the board.
    if (u->place.cell && u->place.cell->surf.surface == SurfaceKinds::Water && u->power.IsHurted()) Cure(*u, 1);
  }
}

}  // namespace UnitCommonCommands
