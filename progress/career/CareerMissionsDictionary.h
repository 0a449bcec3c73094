// The 42 career missions, played in this order.
#pragma once

#include <vector>

#include "core/flow/GameEnums.h"
#include "core/units/RaceDictionary.h"
#include "progress/career/RanksDictionary.h"

struct CareerMission {
  CareerMission(RankKinds rank, GameModes mode, RaceKinds racePlayer, RaceKinds raceEnemy, DifKinds diff, int exp)
      : rank(rank), mode(mode), racePlayer(racePlayer), raceEnemy(raceEnemy), diff(diff), exp(exp) {}

  int num = 0;  // the row's index
  RankKinds rank;
  GameModes mode;
  RaceKinds racePlayer;
  RaceKinds raceEnemy;
  DifKinds diff;
  int exp;  // added to the career by a win

  const sRace& RacePlayer() const;
  const sRace& RaceEnemy() const;
};

class CareerMissionsDictionary {
 public:
  CareerMissionsDictionary();
  // The row at `num`; none past the table.
  const CareerMission* GetMission(int num) const;
  int Count() const { return static_cast<int>(missions.size()); }

 private:
  std::vector<CareerMission> missions;
};
