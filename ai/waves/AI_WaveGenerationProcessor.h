// Where a wave's units come in: the free cells of the opponent's top row.
#pragma once

#include <vector>

#include "ai/waves/AI_WaveCounter.h"

class Cell;

namespace AI_WaveGenerationProcessor {

// A new opponent unit of `level` on a random free top-row cell: the cell is
// reserved at once and the unit stands on it when its creation effect ends.
// Nothing when the row is full.
void CreateNewUnit(int level);
// The totally free cells of the top row, in the board's order.
std::vector<Cell*> GetFreeCellsForNewUnit();
// Whether there is one; asked before every opponent turn, it lists nothing.
bool HasFreeCellForNewUnit();
// A uniformly random one of them; null when there is none.
Cell* GetCellForNewUnit();
// The counter's `count` units of its `level`, each on a cell of its own.
void GenerateWave(const AI_WaveCounter& counter);

}  // namespace AI_WaveGenerationProcessor
