// One side of a battle: its units, its energy toward the next new unit, its
// race, its kills, its perks and its research. Two exist for the whole run,
// the human's and the opponent's, reset at every new battle.
#pragma once

#include <memory>
#include <vector>

#include "core/flow/GameEnums.h"
#include "core/perks/PlayerPerks.h"
#include "core/science/PlayerScience.h"
#include "core/units/RaceDictionary.h"
#include "core/units/Unit.h"

class Player;

class UnitsCollection {
 public:
  std::vector<UnitPtr> units;  // in order of creation
  int lastKilledUnitLevel = -1;

  void Add(UnitPtr u) { units.push_back(std::move(u)); }
  void Del(const Unit& u);
  // Takes every unit off its cell and hands its view back, then empties the list.
  void Clear();
  void UpdateView() const;
  void OnStartNewGame() { lastKilledUnitLevel = -1; }
  void OnUnitKilled(int level) { lastKilledUnitLevel = level; }
};

class EnergyCounter {
 public:
  Player* player = nullptr;
  int cur = 0;

  // The side's new-unit threshold, recomputed on every read.
  int Max() const;
  int Cur() const;
  bool IsAvNewUnit() const { return cur >= Max(); }
  void OnTurn();
  void ResetCounter() { cur = 0; }
  void Complete() { cur = Max(); }
  void Setup(Player* p, const sRace&) {
    player = p;
    cur = 0;
  }
};

struct PlayerRace {
  const sRace* race = nullptr;
  RaceKinds RaceKind() const { return race->kind; }
  RacePerks Perk() const { return race->perk; }
};

struct PlayerEnemiesCounter {
  int killedEnemiesCount = 0;
  void OnEnemyDead(const Unit& enemy);
  void Reset() { killedEnemiesCount = 0; }
};

class Player {
 public:
  Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  UnitsCollection units;
  EnergyCounter energy;
  PlayerRace race;
  PlayerEnemiesCounter enemiesCounter;
  PlayerPerks perks;
  PlayerScienceCollection scienceCollection;
  PlayerScienceCounter scienceCounter;

  void OnStartNewGame(const sRace& race, GameModes gameMode);
  void SetupRace(const sRace& race);
};
