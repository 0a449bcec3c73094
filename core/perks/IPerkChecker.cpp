/*
 * Gives perks their defaults: a logged effect, and targets found by asking HasTarget of every
 * board cell.
 */
#include "core/perks/IPerkChecker.h"

#include "core/board/GridGeometry.h"
#include "engine/Log.h"

void IPerkChecker::Do(Cell& /*cell*/) { engine::Log::Line("Do perk"); }

std::vector<Cell*> IPerkChecker::GetTargets() const {
  std::vector<Cell*> out;
  for (Cell* c : GridGeometry::Grid().cellsList) {
    if (HasTarget(*c)) out.push_back(c);
  }
  return out;
}
