/*
 * Finds cells on the live grid and lays units on them for the tutorial's steps. A step usually
 * chains the calls: the player's unit, its neighbours, a free one among them, then a unit created
 * there. The finders answer null when nothing fits, and the caller has to check before using the
 * cell.
 */
#include "presentation/tutorial/TutorialBoard.h"

#include "core/board/GridGeometry.h"
#include "core/flow/UnitsManager.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Random.h"

namespace TutorialBoard {

Cell* FirstHumanUnitCell(int level) {
  const Player* human = UnitOwnerCommands::HumanSide();
  for (Cell* c : GridGeometry::Grid().cellsList) {
    const Unit* u = c->place.unit.get();
    if (u && UnitOwnerCommands::GetOwner(*u) == human && (level < 0 || u->props.Level() == level)) return c;
  }
  return nullptr;
}

std::vector<Cell*> Neighs(const Cell& cell, const std::function<bool(const Cell&)>& test) {
  std::vector<Cell*> out = GridGeometry::GetNeighs(cell, 1);
  if (test) std::erase_if(out, [&test](const Cell* c) { return !test(*c); });
  return out;
}

bool IsLessonRow(const Cell& cell) { return cell.y() < 2; }

Cell* PickFreeCell(const std::vector<Cell*>& candidates) {
  const int n = static_cast<int>(candidates.size());
  if (n == 0) return nullptr;
  const int pick = engine::Random::Range(0, n);
  for (int i = 0; i < n; ++i) {
    // The modulo wraps the walk: with 4 candidates and a pick of 2 the order is 2, 3, 0, 1, so
    // each is tried once.
    Cell* c = candidates[(pick + i) % n];
    if (c->place.IsTotallyFree()) return c;
  }
  return nullptr;
}

Unit& CreateUnit(Player& side, int level, Cell& cell) {
  return UnitsManager::Instance()->builder->CreateUnit(side, level, cell);
}

void Weaken(Unit& unit, int value) {
  int fact = 0;
  UnitCommonCommands::HurtNoMessage(unit, value, fact);
  UnitCommonCommands::SpendCharge(unit);
}

}  // namespace TutorialBoard
