/*
 * Keeps the availability lists in step with dragging: a pick-up empties them and lets the
 * processor fill them again, and a drop empties them. The emptying has to come first because the
 * processor only appends, so old cells would otherwise stay listed.
 */
#include "core/board/GridPathFinder.h"

#include <algorithm>

#include "core/board/MapGrid.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Engine.h"

GridPathFinder::GridPathFinder(const MapGrid& grid) : processor(grid), subscriptions_(engine::bus()) {
  // Room for the whole board in every list: marking never allocates.
  for (auto& list : markedCells) list.reserve(Settings::gridX * Settings::gridY);
  subscriptions_.Add(MessageKinds::ON_UNIT_DRAG, [this](Unit* unit) { OnUnitDrag(*unit); });
  subscriptions_.Add(MessageKinds::ON_UNIT_DROP, [this](Unit*) { Reset(); });
  subscriptions_.Add(MessageKinds::ON_NEW_UNIT_DRAG, [this] { OnNewUnitDrag(); });
  subscriptions_.Add(MessageKinds::ON_NEW_UNIT_DROP, [this] { Reset(); });
}

// Clearing keeps the reserved room of each list. The processor's distances are not touched, so
// GetDistance still answers from the last marking after a drop.
void GridPathFinder::Reset() {
  for (auto& list : markedCells) list.clear();
}

void GridPathFinder::OnUnitDrag(const Unit& unit) {
  Reset();
  processor.MarkCells(unit, markedCells);
}

void GridPathFinder::OnNewUnitDrag() {
  Reset();
  processor.MarkCellsForNewUnit(*UnitOwnerCommands::HumanSide(), markedCells);
}

bool GridPathFinder::IsAv(CellAvState state, const Cell& cell) const {
  const std::vector<Cell*>& list = Cells(state);
  // Compares addresses, so the cell must be the board's own object.
  return std::find(list.begin(), list.end(), &cell) != list.end();
}

int GridPathFinder::GetDistance(const Cell& cell) const { return processor.GetDistance(cell.x(), cell.y()); }
