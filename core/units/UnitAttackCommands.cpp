/*
 * Resolves one attack from start to finish. ProcessBattle draws both damages, applies them, and
 * then either removes the dead defender and lets the attacker advance, raise a new unit or
 * upgrade, or leaves both standing and applies the poison effect. Bomb damage to the neighbours
 * comes last in both cases. IsDistanceUnit steers several steps: the damage range, the
 * counter-damage and the advance.
 */
#include "core/units/UnitAttackCommands.h"

#include <vector>

#include "core/board/GridGeometry.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace UnitAttackCommands {

int GetDamage(const Unit& uA, const Unit&) {
  const int p = uA.power.Power();
  // With power 7 the half is 3, so a distance unit draws from Range(1, 3) and another unit from
  // Range(3, 7).
  const int h = p / 2;
  const int r = IsDistanceUnit(uA) ? engine::Random::Range(1, h) : engine::Random::Range(h, p);
  // Power 1 has a half of 0, so a draw can be 0; raising it to 1 makes each attack cost the
  // defender something.
  return r == 0 ? 1 : r;
}

int GetContrDamage(const Unit& uA, const Unit& uD) {
  if (IsDistanceUnit(uA) && uD.props.Perk() != RacePerks::ContrAvia &&
      !UnitOwnerCommands::GetOwner(uD)->scienceCollection.Contains(ScienceKinds::Contrattack)) {
    return 0;
  }
  const int p = uA.power.Power();
  // Below 2 the half would be 0 and the range starting at 1 would be empty. From 2 up, the result
  // is at most half the attacker's power: 6 gives Range(1, 3).
  if (p <= 1) return 0;
  return engine::Random::Range(1, p / 2);
}

void CheckDeath(Unit& u) {
  if (u.power.Power() > 0) return;
  UnitOwnerCommands::GetOpponent(u)->enemiesCounter.OnEnemyDead(u);
  // The cell is read before the unit is destroyed, because the capture reset needs it afterwards
  // and the unit may have lost its place by then.
  Cell* cell = u.place.cell;
  UnitCommonCommands::DestroyUnit(u);
  if (cell) UnitPlaceCommands::CheckResetCellCapturing(*cell);
}

bool IsDistanceUnit(const Unit& u) {
  switch (u.props.Type()) {
    case UnitType::Distance:
    case UnitType::Planes:
      return true;
    case UnitType::City: {
      const RacePerks perk = u.props.Perk();
      return perk == RacePerks::RocketBase || perk == RacePerks::MovingBase || perk == RacePerks::WaterRace;
    }
    default:
      return false;
  }
}

void CheckFangAttack(const Unit& uA, Unit& uD) {
  if (HasScienceInScienceMode(*UnitOwnerCommands::GetOwner(uA), ScienceKinds::PoisonFang)) {
    UnitCommonCommands::SpendCharge(uD);
  }
}

void CheckSuperBombsScienceAttack(const Unit& uA, Cell& dCell) {
  // Narrower than IsDistanceUnit: planes and cities do not qualify.
  if (uA.props.Type() != UnitType::Distance ||
      !HasScienceInScienceMode(*UnitOwnerCommands::GetOwner(uA), ScienceKinds::SuperBombs)) {
    return;
  }
  // The attacker's cell holds the attacker, or the unit its upgrade put there.
  const Unit* standing = uA.place.cell ? uA.place.cell->place.unit.get() : nullptr;
  // Victims are collected before anyone is hurt, since deaths change the cells being walked; the
  // shared pointers keep each one alive through its turn.
  std::vector<UnitPtr> hit;
  for (Cell* c : GridGeometry::GetNeighs(dCell, 1)) {
    const UnitPtr& u = c->place.unit;
    if (u && u.get() != &uA && u.get() != standing) hit.push_back(u);
  }
  for (const UnitPtr& u : hit) {
    UnitCommonCommands::Hurt(*u, 1);
    UnitsManager::Instance()->animProc->PlayBattle(*u->place.cell);
    CheckDeath(*u);
  }
}

void ProcessBattle(Unit& attacker, Unit& defender) {
  // Both may leave the board below; keep them until the end.
  const UnitPtr uA = attacker.shared_from_this();
  const UnitPtr uD = defender.shared_from_this();
  // Both draws come before either Hurt, because each reads the attacker's current power and the
  // counter-blow would otherwise weaken the attack.
  const int damage = GetDamage(*uA, *uD);
  const int contrDamage = GetContrDamage(*uA, *uD);
  Cell& dCell = *uD->place.cell;
  Cell& aCell = *uA->place.cell;
  UnitCommonCommands::Hurt(*uA, contrDamage);
  UnitCommonCommands::Hurt(*uD, damage);

  if (!uD->power.IsALive()) {
    const int levelD = uD->props.Level();
    const int levelA = uA->props.Level();
    if (UnitPlaceCommands::IsFriendyTerr(*uD)) engine::bus().Broadcast(MessageKinds::ON_ENEMY_DIE_ON_HIS_TER);
    Player& side = *UnitOwnerCommands::GetOwner(*uA);
    CheckDeath(*uD);
    if (uA->props.Perk() == RacePerks::Deadness) {
      // No zombie rises where a zombie could not stand.
      if (UnitCommonCommands::IsAvToMove(side, 0, dCell)) UnitPlaceCommands::CreateNew(side, dCell);
    } else {
      const bool advance = !IsDistanceUnit(*uA) && UnitCommonCommands::IsAvToMove(*uA, dCell);
      UnitPlaceCommands::PlaceNow(*uA, advance ? dCell : aCell);
    }
    // Nor does a kill upgrade a unit onto ground its next type cannot hold.
    Cell& standing = *uA->place.cell;
    // Only a strictly stronger victim counts: level 1 killing level 2 becomes level 2, killing
    // level 1 changes nothing. The maxLevel test keeps levelA + 1 at or below maxLevel - 1.
    if (levelD > levelA && levelA < Settings::maxLevel - 1 &&
        UnitCommonCommands::IsAvToMove(side, levelA + 1, standing)) {
      UnitPlaceCommands::UpgradeNow(*uA, standing);
      UnitsManager::Instance()->animProc->PlayUpgrade(standing);
    }
  } else {
    CheckDeath(*uD);
    CheckFangAttack(*uA, *uD);
    UnitPlaceCommands::PlaceNow(*uA, aCell);
  }
  CheckSuperBombsScienceAttack(*uA, dCell);
}

}  // namespace UnitAttackCommands
