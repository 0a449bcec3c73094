/*
 * Runs one parameterised test over a table of counters, each placed at or next to an end of the
 * int range and then moved by the game's own rule. A row names the mode to set up, carries a
 * function that prepares the counter, runs the rule and returns an int, and gives the value
 * expected back. The test body builds a new World and battle for the row before calling that
 * function. Some rows return the counter itself; others return a different sign of the outcome,
 * such as a town's level or whether the town is still there.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>

#include "ai/targets/AIManager.h"
#include "ai/waves/AI_WaveGenerationCommands.h"
#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/GameManager.h"
#include "engine/Random.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "progress/career/CareerProcessor.h"
#include "tests/support/World.h"

namespace {

// A counter that a saved game feeds, at the end of the int range, moved on
// by its own rule: it stays there, and nothing overflows (the sanitizer
// build would stop at once).
struct CounterCase {
  // Becomes the last part of the test name, so it must be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  GameModes mode;
  // Sets the counter and runs the rule; returns what the counter holds then.
  std::function<int(World&)> run;
  // An int even where the row checks a yes or no: TownLevel expects 0, meaning no town is left.
  int expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class CounterAtItsEnd : public ::testing::TestWithParam<CounterCase> {};

TEST_P(CounterAtItsEnd, StaysThere) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GetParam().mode);
  EXPECT_EQ(GetParam().run(world), GetParam().expected);
}

Cell& SiteCell(World& world) { return world.cell(2, 2); }

const CounterCase kCounters[] = {
    {"CareerExperience", GameModes::Survival,
     [](World&) {
       PlayerCareer& career = CareerManager::Instance()->career;
       // Starts one below INT_MAX, so a gain of 2 or more would overflow without the cap. The
       // other values are the rank and the mission.
       career = {6, INT_MAX - 1, 41, {}};
       CareerProcessor::OnMissionWin();
       return career.exp;
     },
     INT_MAX},
    {"Wins", GameModes::Survival,
     [](World&) {
       AchievWinCounter& wins = AchievManager::Instance()->winCounter;
       wins.SetWin(RaceKinds::Humans, INT_MAX);
       wins.AddWin(RaceKinds::Humans);
       return wins.wins.at(RaceKinds::Humans);
     },
     INT_MAX},
    {"Turn", GameModes::Survival,
     [](World&) {
       TurnsCounter& turns = GameManager::Instance()->turnsCounter;
       turns.turn = INT_MAX;
       turns.Add();
       return turns.turn;
     },
     INT_MAX},
    {"Kills", GameModes::Survival,
     [](World& world) {
       Unit& enemy = world.Put(world.opponent(), 0, 1, 4);
       world.human().enemiesCounter.killedEnemiesCount = INT_MAX;
       // Called directly on a live unit: the rule runs without a fight, right after the count was
       // set.
       world.human().enemiesCounter.OnEnemyDead(enemy);
       return world.human().enemiesCounter.killedEnemiesCount;
     },
     INT_MAX},
    {"SciencePoints", GameModes::Science,
     [](World& world) {
       world.human().scienceCounter.curPoints = INT_MAX - 1;
       // INT_MAX - 1 plus 3 would be INT_MAX + 2, so the sum has to be cut to the limit on the way
       // up.
       world.human().scienceCounter.AddPoints(3);
       return world.human().scienceCounter.curPoints;
     },
     INT_MAX},
    {"WaveEnergy", GameModes::Survival,
     [](World&) {
       AI_WaveCounter& counter = *AIManager::Instance()->waveCounter;
       counter.curValue = INT_MAX;
       AI_WaveGenerationCommands::CalcEnergy();
       return counter.curValue;
     },
     INT_MAX},
    {"BonusAccumulator", GameModes::Survival,
     [](World& world) {
       // No cell takes a bonus, so the accumulator keeps what it gathers.
       for (Cell* c : world.grid().cellsList) world.SetSurface(c->x(), c->y(), SurfaceKinds::Oil);
       BonusGenerationProcessor& generation = *BonusManager::Instance()->generationProcessor;
       generation.curProbs[BonusKinds::Heal] = INT_MAX - 1;
       engine::Random::Script({0});  // the draw: Heal, first of the mode's kinds
       generation.Generate();
       return generation.curProbs[BonusKinds::Heal];
     },
     INT_MAX},
    {"DerrickCountdown", GameModes::OilCapture,
     [](World& world) {
       Cell& cell = SiteCell(world);
       cell.place.CreateDerrick();
       cell.place.oilDerrick->owner = &world.human();
       cell.place.oilDerrick->stepsTillCapture = INT_MIN;
       cell.place.oilDerrick->ProcessTurn();
       // The 0 for a derrick that was not captured differs from INT_MIN, so the row fails if the
       // capture did not happen, even if the countdown is right.
       return cell.place.oilDerrick->isCaptured ? cell.place.oilDerrick->stepsTillCapture : 0;
     },
     INT_MIN},
    {"TownCountdown", GameModes::Towns,
     [](World& world) {
       Cell& cell = SiteCell(world);
       cell.place.CreateTown();
       cell.place.town->level = 3;
       cell.place.town->owner = &world.human();
       cell.place.town->stepsTillCapture = INT_MIN;
       cell.place.town->ProcessTurn();
       return cell.place.town->isCaptured ? cell.place.town->stepsTillCapture : 0;
     },
     INT_MIN},
    {"TownGrowth", GameModes::Towns,
     [](World& world) {
       Cell& cell = SiteCell(world);
       cell.place.CreateTown();
       cell.place.town->level = INT_MAX;
       cell.place.town->Upgrade();
       return cell.place.town->level;
     },
     INT_MAX},
    {"TownLevel", GameModes::Towns,
     [](World& world) {
       Cell& cell = SiteCell(world);
       cell.place.CreateTown();
       cell.place.town->level = INT_MIN;
       // INT_MIN minus 1 does not fit an int. The level must still count as used up, which shows
       // as the town being gone.
       cell.place.town->Downgrade(1);
       return static_cast<int>(cell.place.HasTown());
     },
     0},
    {"AnomalyCountdown", GameModes::Science,
     [](World& world) {
       Cell& cell = SiteCell(world);
       cell.place.CreateAnomaly();
       // One drop takes level 1 to 0. The level is returned because the countdown is restarted in
       // the same call and no longer shows its old end.
       cell.place.anomaly->level = 1;
       cell.place.anomaly->owner = &world.human();
       cell.place.anomaly->stepsTillCapture = INT_MIN;
       cell.place.anomaly->ProcessTurn();
       // The drop took a level and started the next countdown.
       return cell.place.anomaly->level;
     },
     0},
};

// The generator must return a std::string, hence the conversion. A full name reads
// Counters/CounterAtItsEnd.StaysThere/Wins.
INSTANTIATE_TEST_SUITE_P(Counters, CounterAtItsEnd, ::testing::ValuesIn(kCounters),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
