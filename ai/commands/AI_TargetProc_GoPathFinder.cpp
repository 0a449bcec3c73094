/*
 * Finds the cell a unit should move to now by walking backwards from the target. Find marks the
 * board for the unit, then calls Next repeatedly; each call picks a neighbour nearer to the unit,
 * until one lies within reach. The distances and cell states read by Next and IsAvForMove are the
 * marks Find has just made, so neither helper is of use before that marking.
 */
#include "ai/commands/AI_TargetProc_GoPathFinder.h"

#include "ai/targets/AI_Target.h"
#include "core/board/GridPathFinder.h"
#include "core/board/MapGrid.h"
#include "core/flow/MapManager.h"
#include "core/units/Unit.h"
#include "engine/Random.h"

namespace {

constexpr int kMaxStepsBack = 10;

// Where a unit may step on its way: free cells it could enter, now or later.
constexpr CellAvState kWayStates[] = {
    CellAvState::AvForMove,           CellAvState::AvForMove_Target,         CellAvState::AvForOilCapture,
    CellAvState::AvForOilCapture_Target, CellAvState::AvForTownCapture,     CellAvState::AvForTownCapture_Target,
    CellAvState::AvForAnomalyCapture, CellAvState::AvForAnomalyCapture_Target, CellAvState::AvForBonus,
    CellAvState::AvForBonus_Target,
};

GridPathFinder& PathFinder() { return *MapManager::Instance()->pathFinder; }

}  // namespace

Cell* AI_TargetProc_GoPathFinder::Find(const AI_Target& target) {
  GridPathFinder& finder = PathFinder();
  finder.MarkFieldForAIPlayerUnit(*target.unit);
  int reach = target.unit->props.Speed();
  // A fast unit closes in on an enemy in a forest one step at a time.
  if (reach >= 2 && reach >= target.distance && target.kind == AI_TargetKinds::Attack &&
      target.targetCell->surf.IsInvisible()) {
    reach = 1;
  }
  // A speed of 3 against a distance of 3 returns the target cell itself, unless the forest rule
  // above has cut reach to 1.
  if (reach >= target.distance) return target.targetCell;
  Cell* cell = target.targetCell;
  // With a reach of 2 and a target at distance 5, the walk may pass cells at 4 and 3 and stop at
  // 2.
  for (int taken = 0; taken < kMaxStepsBack; ++taken) {
    cell = Next(*cell);
    if (!cell || finder.GetDistance(*cell) <= reach) return cell;
  }
  return cell;
}

Cell* AI_TargetProc_GoPathFinder::Next(const Cell& cell) {
  const GridPathFinder& finder = PathFinder();
  const MapGrid& grid = *MapManager::Instance()->grid;
  const int distance = finder.GetDistance(cell);
  avCellsTmp.clear();
  for (int x = cell.x() - 1; x <= cell.x() + 1; ++x) {
    for (int y = cell.y() - 1; y <= cell.y() + 1; ++y) {
      // IsAvForMove goes first because it rejects null cells, which GetDistance could not be given
      // by reference. The strict comparison drops the centre cell and keeps the walk from
      // circling.
      if (IsAvForMove(x, y) && finder.GetDistance(*grid.GetCell(x, y)) < distance) {
        avCellsTmp.push_back(grid.GetCell(x, y));
      }
    }
  }
  if (avCellsTmp.empty()) return nullptr;
  return avCellsTmp[engine::Random::Range(0, static_cast<int>(avCellsTmp.size()))];
}

bool AI_TargetProc_GoPathFinder::IsAvForMove(int x, int y) const {
  const Cell* c = MapManager::Instance()->grid->GetCell(x, y);
  if (!c || c->place.HasUnit()) return false;
  const GridPathFinder& finder = PathFinder();
  for (CellAvState s : kWayStates) {
    if (finder.IsAv(s, *c)) return true;
  }
  return false;
}
