// How much the ground and research add to a unit's power, and the clamp that
// keeps a unit just placed from standing at no power.
#pragma once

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

}  // namespace UnitBonusCommands
