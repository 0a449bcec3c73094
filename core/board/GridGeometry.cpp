/*
 * Answers questions about the current board by running a test over its cell list; the pickers then
 * draw one cell from those that passed. The scans go through the map manager's instance on each
 * call, so the manager and its grid must exist first.
 */
#include "core/board/GridGeometry.h"

#include <cstdlib>

#include "core/flow/MapManager.h"
#include "core/players/Player.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Random.h"

namespace GridGeometry {
namespace {

template <class Pred>
std::vector<Cell*> Filter(Pred pred) {
  std::vector<Cell*> out;
  for (Cell* c : Grid().cellsList) {
    if (pred(*c)) out.push_back(c);
  }
  return out;
}

}  // namespace

MapGrid& Grid() { return *MapManager::Instance()->grid; }

Cell* PickRandom(const std::vector<Cell*>& cells) {
  // Returning here keeps an empty list from reaching Range. The upper bound passed below is the
  // size itself, so the index relies on Range excluding it.
  if (cells.empty()) return nullptr;
  return cells[engine::Random::Range(0, static_cast<int>(cells.size()))];
}

int GetDistance(const Cell& c1, const Cell& c2) {
  // Cells (0, 0) and (2, 3) differ by 2 and 3, which gives 3.
  return std::max(std::abs(c1.x() - c2.x()), std::abs(c1.y() - c2.y()));
}

std::vector<Cell*> GetNeighs(const Cell& cell, int radius) {
  return Filter([&](const Cell& c) { return &c != &cell && GetDistance(c, cell) <= radius; });
}

bool IsCell(int x, int y) { return MapGrid::HasCell(x, y); }

Cell* GetCell(int x, int y) { return Grid().GetCell(x, y); }

Cell* GetFreeCell(int row) {
  return PickRandom(Filter([row](const Cell& c) { return c.y() == row && c.place.IsTotallyFree(); }));
}

Cell* GetCornersFreeCell(int row) {
  return PickRandom(Filter([row](const Cell& c) {
    // Looser than GetFreeCell: a site or a reservation does not rule the cell out.
    return c.y() == row && !c.place.HasUnit() && !c.place.HasBonus() && (c.x() == 0 || c.x() == Settings::gridX - 1);
  }));
}

bool IsBlockedEnemiesLineByPlayer() {
  Player* human = UnitOwnerCommands::HumanSide();
  int taken = 0;
  for (Cell* c : Grid().cellsList) {
    if (c->y() != Settings::gridY - 1) continue;
    // A bonus counts as taken whoever is near it, but a unit counts only when the human side owns
    // it. All 5 cells of the last row must count.
    if (c->place.HasBonus() || (c->place.HasUnit() && UnitOwnerCommands::GetOwner(*c->place.unit) == human)) {
      ++taken;
    }
  }
  return taken == Settings::gridX;
}

}  // namespace GridGeometry
