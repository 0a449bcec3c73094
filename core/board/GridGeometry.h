// Distances, neighbours and random cell pickers over the current board.
#pragma once

#include <vector>

#include "core/board/Cell.h"
#include "core/board/MapGrid.h"

namespace GridGeometry {

// Chebyshev distance: a diagonal step counts 1.
int GetDistance(const Cell& c1, const Cell& c2);
// Every cell within `radius` of `cell`, without `cell`, in x-major order.
std::vector<Cell*> GetNeighs(const Cell& cell, int radius);
bool IsCell(int x, int y);
Cell* GetCell(int x, int y);

// The pickers return null when no cell passes their test.
Cell* GetFreeCell(int row);
Cell* GetCornersFreeCell(int row);
bool IsBlockedEnemiesLineByPlayer();

// The board the queries work on.
MapGrid& Grid();

// A uniform pick from a filtered list, drawn from the engine generator.
Cell* PickRandom(const std::vector<Cell*>& cells);

}  // namespace GridGeometry
