/*
 * Adds at most one anomaly per ProcessTurn: the number already on the board gives a percentage, a
 * roll is made against it and, on success, a random free cell receives the new anomaly.
 */
#include "core/science/AnomalyGenerationProcessor.h"

#include <vector>

#include "core/Settings.h"
#include "core/board/GridGeometry.h"
#include "core/flow/UnitsManager.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/science/ScienceRules.h"
#include "engine/Random.h"

namespace AnomalyGenerationProcessor {

void ProcessTurn() {
  if (!IsScienceMode()) return;
  const int chance = GetNewAnomaiesProb(GetAnomaiesCount());
  if (chance == 0) return;
  // A roll equal to the chance succeeds: with one anomaly on the board the chance is 6, so 6
  // creates and 7 does not.
  if (engine::Random::Range(1, 100) > chance) return;
  TryToCreateAnomaly();
}

int GetAnomaiesCount() {
  int n = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) n += c->place.HasAnomaly() ? 1 : 0;
  return n;
}

int GetNewAnomaiesProb(int curCount) {
  switch (curCount) {
    case 0: return 10;
    case 1: return 6;
    case 2: return 3;
    default: return 0;
  }
}

void TryToCreateAnomaly() {
  Cell* cell = GetFreeCellForAnomaly();
  if (!cell) return;
  ScienceCommandsProcessor::CreateAnomaly(*cell, Settings::maxAnomalyLevel);
  UnitsManager::Instance()->animProc->PlayNewAnomaly(*cell);
}

Cell* GetFreeCellForAnomaly() {
  std::vector<Cell*> free;
  for (Cell* c : GridGeometry::Grid().cellsList) {
    if (c->place.IsTotallyFree()) free.push_back(c);
  }
  return GridGeometry::PickRandom(free);
}

}  // namespace AnomalyGenerationProcessor
