/*
 * Fills the board once with Ground cells, which the array owns and the list refers to by raw
 * pointer.
 */
#include "core/board/MapGrid.h"

MapGrid::MapGrid() {
  cellsList.reserve(Settings::gridX * Settings::gridY);
  for (int x = 0; x < Settings::gridX; ++x) {
    for (int y = 0; y < Settings::gridY; ++y) {
      auto cell = std::make_unique<Cell>();
      cell->coords.Setup(x, y);
      cell->surf.Setup(SurfaceKinds::Ground);
      // The pointer is taken before the move below, which leaves `cell` null.
      cellsList.push_back(cell.get());
      cellsArray[x][y] = std::move(cell);
    }
  }
}
