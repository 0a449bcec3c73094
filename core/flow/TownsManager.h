// Town growth in the Towns and Science modes: once per pair of turns a roll
// may add a level to one town, or, when every town is full, found a new one
// beside a full town. Towns of every owner grow.
#pragma once

#include "engine/Manager.h"

class Cell;

class TownsManager : public engine::Manager<TownsManager> {
 public:
  void Initialize() override {
    isloaded = false;
    Publish();
    KeepAlive();
    isloaded = true;
  }
  // The growth roll at the start of the human's turn.
  void ProcessTurn();
};

namespace TownsCommandsProcessor {

// The mode's growth chance, less half the population both sides hold.
int ProbUpgradeTownProb();
int GetProbBonusByPopulation();
void UpgradeRandomTown();
bool IsTownsForUpgrade();
// Each town below the top level draws against its row's weight; the first
// strictly greatest draw wins.
Cell* GetRandomTownForUpgrade();
void UpgradeTown(Cell& cell);
bool IsAvNewTowns();
int GetTownsCount();
Cell* GetRandomTown(int level);
// A random empty Ground cell within `rad` of `cell`, or null.
Cell* GetFreeNeibhForTown(const Cell& cell, int rad);
// A free level-0 town on the cell.
void BuildNewTown(Cell& town);

}  // namespace TownsCommandsProcessor
