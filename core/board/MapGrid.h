// The board: 5 x 6 cells, column x from the left, row y from the human's side.
// Whole-board queries walk `cellsList`, so their results are in x-major order.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/Settings.h"
#include "core/board/Cell.h"

class MapGrid {
 public:
  MapGrid();
  MapGrid(const MapGrid&) = delete;
  MapGrid& operator=(const MapGrid&) = delete;

  Cell* GetCell(int x, int y) const { return HasCell(x, y) ? cellsArray[x][y].get() : nullptr; }
  static bool HasCell(int x, int y) { return x >= 0 && y >= 0 && x < Settings::gridX && y < Settings::gridY; }

  std::array<std::array<std::unique_ptr<Cell>, Settings::gridY>, Settings::gridX> cellsArray;
  std::vector<Cell*> cellsList;  // (0,0), (0,1), ..., (0,5), (1,0), ...
};
