/*
 * Holds the career's missions as one ordered table and finds a row by its number. The constructor
 * writes the rows and then numbers them by position, so a row's number and its index are the same
 * value. The two race accessors ask RaceManager's dictionary at each call, so the table itself can
 * be built before that manager exists.
 */
#include "progress/career/CareerMissionsDictionary.h"

#include "core/flow/RaceManager.h"

const sRace& CareerMission::RacePlayer() const { return RaceManager::Instance()->dictionary->GetSRace(racePlayer); }
const sRace& CareerMission::RaceEnemy() const { return RaceManager::Instance()->dictionary->GetSRace(raceEnemy); }

CareerMissionsDictionary::CareerMissionsDictionary() {
  using K = RankKinds;
  using M = GameModes;
  using R = RaceKinds;
  using D = DifKinds;
  // The experience is matched to the thresholds in RanksDictionary: the rows of a rank add up to
  // the gap to the next one, so each promotion comes with the last row of its rank. Rank0 gives
  // 1+1+2+3+3 = 10, Rank1 adds 5 x 4 to reach 30, and the Rank5 rows go from 1000 to 3000 at row
  // 41. A changed value moves the promotions away from the rank column, and a total below 3000
  // would leave the career past its last row without having ended.
  missions = {
      {K::Rank0, M::Tutorial, R::Humans, R::Aliens, D::Easy, 1},
      {K::Rank0, M::Survival, R::Humans, R::Aliens, D::Easy, 1},
      {K::Rank0, M::Tactics, R::Aliens, R::Humans, D::Easy, 2},
      {K::Rank0, M::OilCapture, R::Humans, R::Aliens, D::Easy, 3},
      {K::Rank0, M::Towns, R::Aliens, R::Humans, D::Easy, 3},
      {K::Rank1, M::Tactics, R::Monsters, R::Aliens, D::Norm, 4},
      {K::Rank1, M::Science, R::Aliens, R::Humans, D::Easy, 4},
      {K::Rank1, M::OilCapture, R::Aliens, R::Monsters, D::Easy, 4},
      {K::Rank1, M::Towns, R::Monsters, R::Humans, D::Norm, 4},
      {K::Rank1, M::Science, R::Humans, R::Aliens, D::Norm, 4},
      {K::Rank2, M::Tactics, R::Monsters, R::Robots, D::Norm, 10},
      {K::Rank2, M::Science, R::Robots, R::Humans, D::Norm, 10},
      {K::Rank2, M::OilCapture, R::Robots, R::Aliens, D::Norm, 10},
      {K::Rank2, M::Survival, R::Monsters, R::Robots, D::Norm, 10},
      {K::Rank2, M::Science, R::Humans, R::Robots, D::Norm, 10},
      {K::Rank2, M::Tactics, R::Monsters, R::Humans, D::Hard, 10},
      {K::Rank2, M::Towns, R::Robots, R::Monsters, D::Norm, 10},
      {K::Rank3, M::Towns, R::Robots, R::Zombiez, D::Norm, 20},
      {K::Rank3, M::Tactics, R::Zombiez, R::Aliens, D::Hard, 30},
      {K::Rank3, M::Science, R::Monsters, R::Humans, D::Hard, 30},
      {K::Rank3, M::Tactics, R::Aliens, R::Monsters, D::Norm, 30},
      {K::Rank3, M::Towns, R::Zombiez, R::Robots, D::Hard, 30},
      {K::Rank3, M::OilCapture, R::Aliens, R::Robots, D::Hard, 30},
      {K::Rank3, M::Science, R::Robots, R::Zombiez, D::Norm, 30},
      {K::Rank4, M::Tactics, R::Zombiez, R::Cosmo, D::Norm, 50},
      {K::Rank4, M::Towns, R::Cosmo, R::Robots, D::Hard, 50},
      {K::Rank4, M::Tactics, R::Cosmo, R::Zombiez, D::Norm, 80},
      {K::Rank4, M::Science, R::Robots, R::Cosmo, D::Norm, 80},
      {K::Rank4, M::Towns, R::Humans, R::Monsters, D::Norm, 100},
      {K::Rank4, M::Survival, R::Monsters, R::Cosmo, D::Hard, 100},
      {K::Rank4, M::OilCapture, R::Aliens, R::Monsters, D::Hard, 100},
      {K::Rank4, M::Science, R::Zombiez, R::Cosmo, D::Hard, 140},
      {K::Rank5, M::Tactics, R::Atlants, R::Robots, D::Norm, 100},
      {K::Rank5, M::OilCapture, R::Cosmo, R::Atlants, D::Norm, 100},
      {K::Rank5, M::Towns, R::Cosmo, R::Monsters, D::Hard, 200},
      {K::Rank5, M::Science, R::Atlants, R::Cosmo, D::Hard, 200},
      {K::Rank5, M::Towns, R::Aliens, R::Cosmo, D::Hard, 200},
      {K::Rank5, M::Tactics, R::Robots, R::Atlants, D::Hard, 200},
      {K::Rank5, M::Towns, R::Aliens, R::Atlants, D::Hard, 200},
      {K::Rank5, M::Science, R::Zombiez, R::Cosmo, D::Hard, 200},
      {K::Rank5, M::OilCapture, R::Atlants, R::Monsters, D::Hard, 300},
      {K::Rank5, M::Science, R::Humans, R::Atlants, D::Hard, 300},
  };
  for (std::size_t i = 0; i < missions.size(); ++i) missions[i].num = static_cast<int>(i);
}

// With 42 rows, 0 to 41 are found, while -1 and 42 give null. The pointer leads into the table and
// is good only as long as the dictionary lives.
const CareerMission* CareerMissionsDictionary::GetMission(int num) const {
  if (num < 0 || num >= Count()) return nullptr;
  return &missions[static_cast<std::size_t>(num)];
}
