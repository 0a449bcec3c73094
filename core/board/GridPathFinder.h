// What a unit could do on every cell right now and what only later: one list
// of cells per availability state, filled when a unit is picked up and read
// by the cell frames, the drop handlers and the opponent's target search.
#pragma once

#include <vector>

#include "core/board/BoardEnums.h"
#include "core/board/GridPathFinderProcessor.h"
#include "engine/Bus.h"

class Cell;
class MapGrid;
class Unit;

class GridPathFinder {
 public:
  // Subscribes to the drag and drop messages for its whole life; built before
  // the cell views, so its marking runs before the frames read the lists.
  explicit GridPathFinder(const MapGrid& grid);
  GridPathFinder(const GridPathFinder&) = delete;
  GridPathFinder& operator=(const GridPathFinder&) = delete;

  MarkedCells markedCells;
  GridPathFinderProcessor processor;

  void Reset();
  void OnUnitDrag(const Unit& unit);
  void OnNewUnitDrag();
  // The opponent's target search marks its units the way a drag does.
  void MarkFieldForAIPlayerUnit(const Unit& unit) { OnUnitDrag(unit); }
  bool IsAv(CellAvState state, const Cell& cell) const;
  const std::vector<Cell*>& Cells(CellAvState state) const { return markedCells[static_cast<int>(state)]; }
  // The step distance the last marking recorded for the cell.
  int GetDistance(const Cell& cell) const;

 private:
  engine::Subscriptions subscriptions_;
};
