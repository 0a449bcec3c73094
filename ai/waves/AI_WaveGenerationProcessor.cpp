/*
 * Brings units in by scanning the grid's cell list for totally free cells in the row gridY - 1 and
 * drawing one at random. The scan is repeated for each unit of a wave, so the choice follows the
 * board as the earlier units left it.
 */
#include "ai/waves/AI_WaveGenerationProcessor.h"

#include <algorithm>

#include "core/board/Cell.h"
#include "core/board/MapGrid.h"
#include "core/flow/IAIManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/UnitsManager.h"
#include "engine/Random.h"

namespace AI_WaveGenerationProcessor {

void CreateNewUnit(int level) {
  Cell* cell = GetCellForNewUnit();
  // A full row drops the unit without an error: a wave of 2 with one free cell brings 1.
  if (!cell) return;
  UnitsManager::Instance()->animProc->PlayCreateNewUnit(*cell, *IAIManager::Instance()->player, nullptr, level);
}

namespace {

bool IsFreeForNewUnit(const Cell& c) { return c.y() == Settings::gridY - 1 && c.place.IsTotallyFree(); }

}  // namespace

std::vector<Cell*> GetFreeCellsForNewUnit() {
  std::vector<Cell*> free;
  for (Cell* c : MapManager::Instance()->grid->cellsList) {
    if (IsFreeForNewUnit(*c)) free.push_back(c);
  }
  return free;
}

bool HasFreeCellForNewUnit() {
  const std::vector<Cell*>& cells = MapManager::Instance()->grid->cellsList;
  return std::any_of(cells.begin(), cells.end(), [](const Cell* c) { return IsFreeForNewUnit(*c); });
}

Cell* GetCellForNewUnit() {
  const std::vector<Cell*> free = GetFreeCellsForNewUnit();
  if (free.empty()) return nullptr;
  // The size is passed as an exclusive upper bound, so 3 free cells give index 0, 1 or 2.
  return free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

void GenerateWave(const AI_WaveCounter& counter) {
  // The cells taken earlier in the wave are reserved by then.
  for (int i = 0; i < counter.count; ++i) CreateNewUnit(counter.level);
}

}  // namespace AI_WaveGenerationProcessor
