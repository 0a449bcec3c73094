// How much the ground and research add to a unit's power, and the clamp that
// keeps a unit just placed from standing at no power.
#pragma once

#include "core/science/ScienceKinds.h"
#include "core/units/UnitEnums.h"

class Cell;
class Unit;

namespace UnitBonusCommands {

int GetUnitTerrBonus(const Unit& unit);
int GetUnitTerrBonusWaterRace(const Unit& unit);
int GetUnitTerrBonusUsualRace(const Unit& unit);
bool IsWaterNear(const Cell& cell);
bool IsWater(const Cell& cell);
int GetUnitScienceBonus(const Unit& unit);
void UpdateUnitTerBonus(Unit& unit);

// The same rules on plain values, so that a unit can be judged before it is
// built (a saved one, say). `knowsInScienceMode(science)` tells whether this
// is a Science battle and the side holds the science, `knows(science)` only
// the latter; `waterNear()` whether a cell within distance 1 is Water. Each
// is asked only when the answer matters.
template <class KnowsInScienceMode>
int TerrBonusUsualRace(SurfaceKinds surface, int storedPower, KnowsInScienceMode knowsInScienceMode) {
  switch (surface) {
    case SurfaceKinds::Water:
      if (knowsInScienceMode(ScienceKinds::Ships)) return 0;
      return storedPower > 1 ? -1 : 0;
    case SurfaceKinds::Mountains:
      return knowsInScienceMode(ScienceKinds::AncientPower) ? 3 : 1;
    default:
      return 0;
  }
}

template <class WaterNear>
int TerrBonusWaterRace(SurfaceKinds surface, WaterNear waterNear) {
  if (surface == SurfaceKinds::Water) return 1;
  return waterNear() ? 0 : -1;
}

template <class KnowsInScienceMode, class WaterNear>
int TerrBonus(RacePerks perk, SurfaceKinds surface, int storedPower, KnowsInScienceMode knowsInScienceMode,
              WaterNear waterNear) {
  return perk == RacePerks::WaterRace ? TerrBonusWaterRace(surface, waterNear)
                                      : TerrBonusUsualRace(surface, storedPower, knowsInScienceMode);
}

// Laser weapons arm the infantry in every mode.
template <class Knows>
int ScienceBonus(UnitType type, Knows knows) {
  return type == UnitType::Melee && knows(ScienceKinds::LaserWeapon) ? 1 : 0;
}

}  // namespace UnitBonusCommands
