/*
 * Turns a wave counter into units on the board, one creation effect at a time. Each unit's cell is
 * picked from a list scanned afresh, so a cell reserved for one unit is gone for the next, and
 * once the row fills up the remaining calls add nothing.
 */
#include "ai/waves/AI_WaveGenerationProcessor.h"

#include "core/board/Cell.h"
#include "core/board/MapGrid.h"
#include "core/flow/IAIManager.h"
#include "core/flow/MapManager.h"
#include "core/flow/UnitsManager.h"
#include "engine/Random.h"

namespace AI_WaveGenerationProcessor {

void CreateNewUnit(int level) {
  Cell* cell = GetCellForNewUnit();
  if (!cell) return;
  UnitsManager::Instance()->animProc->PlayCreateNewUnit(*cell, *IAIManager::Instance()->player, nullptr, level);
}

std::vector<Cell*> GetFreeCellsForNewUnit() {
  std::vector<Cell*> free;
  for (Cell* c : MapManager::Instance()->grid->cellsList) {
    if (c->y() == Settings::gridY - 1 && c->place.IsTotallyFree()) free.push_back(c);
  }
  return free;
}

Cell* GetCellForNewUnit() {
  const std::vector<Cell*> free = GetFreeCellsForNewUnit();
  if (free.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: with three free cells the index has to be 0 to 2.
  return free[engine::Random::Range(0, static_cast<int>(free.size()))];
}

void GenerateWave(const AI_WaveCounter& counter) {
  // The cells taken earlier in the wave are reserved by then.
  for (int i = 0; i < counter.count; ++i) CreateNewUnit(counter.level);
}

}  // namespace AI_WaveGenerationProcessor
