/*
 * Gathers what the bonus rules need from a live unit, namely its cell, perk, type and its owner's
 * research, and passes it to the templates in the header, which hold the numbers. Research and
 * nearby water go in as callables, so they are looked up only when a rule asks. A unit without a
 * cell gets no terrain bonus.
 */
#include "core/units/UnitBonusCommands.h"

#include "core/board/GridGeometry.h"
#include "core/players/Player.h"
#include "core/science/ScienceRules.h"
#include "core/units/Unit.h"
#include "core/units/UnitOwnerCommands.h"

namespace UnitBonusCommands {

namespace {

auto KnownBy(const Unit& unit) {
  return [&unit](ScienceKinds s) { return UnitOwnerCommands::GetOwner(unit)->scienceCollection.Contains(s); };
}

auto KnownInScienceModeBy(const Unit& unit) {
  return [&unit](ScienceKinds s) { return HasScienceInScienceMode(*UnitOwnerCommands::GetOwner(unit), s); };
}

}  // namespace

int GetUnitTerrBonus(const Unit& unit) {
  return unit.props.Perk() == RacePerks::WaterRace ? GetUnitTerrBonusWaterRace(unit) : GetUnitTerrBonusUsualRace(unit);
}

int GetUnitTerrBonusUsualRace(const Unit& unit) {
  const Cell* cell = unit.place.cell;
  if (!cell) return 0;
  // Stored power is passed, not Power(), which itself adds the terrain bonus and would call back
  // into this function without end.
  return TerrBonusUsualRace(cell->surf.surface, unit.power.power, KnownInScienceModeBy(unit));
}

int GetUnitTerrBonusWaterRace(const Unit& unit) {
  const Cell* cell = unit.place.cell;
  if (!cell) return 0;
  return TerrBonusWaterRace(cell->surf.surface, [cell] { return IsWaterNear(*cell); });
}

bool IsWaterNear(const Cell& cell) {
  // Read on every power query of a water race: no list is built.
  const MapGrid& grid = GridGeometry::Grid();
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      const Cell* c = grid.GetCell(cell.x() + dx, cell.y() + dy);
      // Positions off the map yield no cell and are skipped, so border cells need no special case.
      if (c && c->surf.surface == SurfaceKinds::Water) return true;
    }
  }
  return false;
}

bool IsWater(const Cell& cell) { return cell.surf.surface == SurfaceKinds::Water; }

int GetUnitScienceBonus(const Unit& unit) { return ScienceBonus(unit.props.Type(), KnownBy(unit)); }

void UpdateUnitTerBonus(Unit& unit) {
  if (unit.power.Power() <= 0) unit.power.power = 1;
}

}  // namespace UnitBonusCommands
