/*
 * Clears the board, scatters surfaces on it and splits it between the sides, as the steps the
 * concrete builders combine. Surfaces go only onto cells that are still Ground, so a later scatter
 * never overwrites an earlier one.
 */
#include "core/modes/IlevelBuilder.h"

#include <vector>

#include "core/board/GridGeometry.h"
#include "core/flow/BonusManager.h"
#include "core/modes/CollectionShuffle.h"
#include "core/units/UnitOwnerCommands.h"

namespace {

// Works on its own copy of the list; with fewer cells than `count`, all of them get the surface.
void GiveSurface(std::vector<Cell*> cells, SurfaceKinds surface, int count) {
  CollectionShuffle::Shuffle(cells);
  for (int i = 0; i < count && i < static_cast<int>(cells.size()); ++i) cells[i]->surf.Setup(surface);
}

std::vector<Cell*> GroundCells(bool innerRowsOnly) {
  std::vector<Cell*> out;
  for (Cell* c : GridGeometry::Grid().cellsList) {
    if (innerRowsOnly && (c->y() == 0 || c->y() == Settings::gridY - 1)) continue;
    if (c->surf.surface == SurfaceKinds::Ground) out.push_back(c);
  }
  return out;
}

}  // namespace

void IlevelBuilder::ResetMap() {
  for (Cell* c : GridGeometry::Grid().cellsList) {
    CellPlace& place = c->place;
    place.FreeFromReserve();
    c->surf.Setup(SurfaceKinds::Ground);
    place.RemBonus();
    place.ClearDerrick();
    place.ClearTown();
    place.ClearAnomaly();
  }
}

void IlevelBuilder::MarkCellsOwner() {
  Player* human = UnitOwnerCommands::HumanSide();
  Player* opponent = UnitOwnerCommands::OpponentSide();
  // With six rows the split is at 3: y 2 goes to the human, y 3 to the opponent.
  for (Cell* c : GridGeometry::Grid().cellsList) c->place.SetOwner(c->y() < Settings::gridY / 2 ? human : opponent);
}

void IlevelBuilder::GenerateRandom(SurfaceKinds surface, int count) { GiveSurface(GroundCells(true), surface, count); }

void IlevelBuilder::GenerateRandomFullField(SurfaceKinds surface, int count) {
  GiveSurface(GroundCells(false), surface, count);
}

bool IlevelBuilder::IsLineOfNoMoveSurfaces() const {
  int blocked[Settings::gridY] = {};
  for (const Cell* c : GridGeometry::Grid().cellsList) {
    const SurfaceKinds s = c->surf.surface;
    // Forest can be entered, so it does not count as blocking. Three Mountains and one Water in a
    // row make 4 and fail it.
    if (s != SurfaceKinds::Ground && s != SurfaceKinds::Forest) ++blocked[c->y()];
  }
  for (int y = 1; y < Settings::gridY - 1; ++y) {
    if (blocked[y] > 3) return true;
  }
  return false;
}

void IlevelBuilder::GenerateSurfaces(int count) {
  do {
    // The reset must be inside the loop, or a rejected draw's surfaces would remain and pile up.
    ResetMap();
    GenerateRandom(SurfaceKinds::Mountains, count);
    GenerateRandom(SurfaceKinds::Water, count);
    GenerateRandomFullField(SurfaceKinds::Forest, count);
  } while (IsLineOfNoMoveSurfaces());
}

void IlevelBuilder::PlaceBonus(int row, BonusKinds bonus) {
  if (Cell* c = GridGeometry::GetFreeCell(row)) BonusManager::Instance()->builder->CreateBonus(*c, bonus);
}
