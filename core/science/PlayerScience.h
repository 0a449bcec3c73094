// A side's research: the sciences it knows and its science points.
#pragma once

#include <vector>

#include "core/flow/GameEnums.h"
#include "core/science/ScienceKinds.h"
#include "engine/Bus.h"

class Cell;
class Player;
struct sRace;

class PlayerScienceCollection {
 public:
  std::vector<ScienceKinds> sciences;  // in the order learned

  // Empties the list; in the Science mode the race's starting science comes first.
  void OnStartNewGame(const sRace& race, GameModes gameMode);
  void Add(ScienceKinds s) { sciences.push_back(s); }
  bool Contains(ScienceKinds s) const;
  int GetCurSciencesCount() const { return static_cast<int>(sciences.size()); }
  void Clear() { sciences.clear(); }
  void Dequeue() {
    if (!sciences.empty()) sciences.pop_back();
  }
};

class PlayerScienceCounter {
 public:
  // Hears every anomaly that loses a level, for the whole run.
  explicit PlayerScienceCounter(Player& player);
  PlayerScienceCounter(const PlayerScienceCounter&) = delete;
  PlayerScienceCounter& operator=(const PlayerScienceCounter&) = delete;

  int curPoints = 0;
  Player* player;

  void AddPoints(int points);
  void OnAnomalyDown(Cell& cell);
  void OnStartNewGame() { curPoints = 0; }
  void Reset() { curPoints = 0; }

 private:
  engine::Subscriptions subscriptions_;
};
