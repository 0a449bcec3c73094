/*
 * Checks how towns grow at the turn's processing. One draw is compared with a threshold that falls
 * as the held population rises; if it passes, a weighted draw picks a town below the top level,
 * and when all towns are full a new one may be founded nearby. Random values are scripted, and the
 * number left over shows which steps were reached. MakeTown and GivePopulation lay out the board,
 * and the script is cleared where values may remain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/board/MapGrid.h"
#include "core/flow/TownsManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

// An owner with held left false is a side still taking the town, and no owner means a free town.
// The cell owns the result, so the reference must not outlive the World.
CellTown& MakeTown(World& world, int x, int y, int level, Player* owner = nullptr, bool held = false) {
  Cell& c = world.cell(x, y);
  c.place.CreateTown();
  c.place.town->level = level;
  c.place.town->owner = owner;
  c.place.town->isCaptured = held;
  return *c.place.town;
}

// Held towns of `side` adding up to `population`, laid from cell `next` on.
void GivePopulation(World& world, Player& side, int population, int& next) {
  // Each town takes up to maxTownLevel + 1 citizens, so with a top level of 4 a population of 6
  // becomes towns of 5 and 1, levels 4 and 0. The caller's next moves on with each town, which
  // keeps the second side's towns off the first side's cells. A population of 0 lays nothing.
  for (; population > 0; ++next) {
    const int pop = std::min(population, Settings::maxTownLevel + 1);
    MakeTown(world, next / Settings::gridY, next % Settings::gridY, pop - 1, &side, true);
    population -= pop;
  }
}

// Towns starts from 30 and Science from 18, less half of both sides' held population, rounded
// down. In Towns 2 + 1 = 3 takes off 1 and gives 29, 4 + 6 = 10 gives 25, and 40 + 40 = 80 gives
// -10, so the result is not cut off at zero.
TEST(TownGrowth, TheThresholdIsTheModesChanceLessHalfThePopulationHeld) {
  const struct {
    GameModes mode;
    int human, opponent, threshold;
  } cases[] = {
      {GameModes::Towns, 0, 0, 30},   {GameModes::Towns, 1, 0, 30},    {GameModes::Towns, 2, 1, 29},
      {GameModes::Towns, 4, 6, 25},   {GameModes::Towns, 40, 40, -10}, {GameModes::Science, 0, 0, 18},
      {GameModes::Science, 3, 0, 17}, {GameModes::OilCapture, 0, 0, 0},
  };
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, c.mode);
    int next = 0;
    GivePopulation(world, world.human(), c.human, next);
    GivePopulation(world, world.opponent(), c.opponent, next);
    MakeTown(world, 4, 5, 3);  // a free town counts for nobody
    EXPECT_EQ(TownsCommandsProcessor::ProbUpgradeTownProb(), c.threshold)
        << static_cast<int>(c.mode) << " " << c.human << "+" << c.opponent;
  }
}

// The town grows when the draw is not above the threshold. A level 3 town held by the human counts
// 4 citizens, so 30 - 2 = 28 passes and 29 fails; a town the opponent is still taking counts for
// nothing and leaves the full 30.
TEST(TownGrowth, ATownGrowsWhenTheThresholdReachesTheDrawAndOnlyInTheTownModes) {
  const struct {
    GameModes mode;
    bool heldByHuman;  // else being taken by the opponent
    int draw;
    bool grows;
  } cases[] = {
      {GameModes::Towns, false, 30, true},   {GameModes::Towns, false, 31, false},
      {GameModes::Towns, true, 28, true},    {GameModes::Towns, true, 29, false},  // population 4: term -2
      {GameModes::Science, false, 18, true}, {GameModes::Science, false, 19, false},
  };
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, c.mode);
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " draw " << c.draw);
    CellTown& town = c.heldByHuman ? MakeTown(world, 2, 3, 3, &world.human(), true)
                                   : MakeTown(world, 2, 3, 3, &world.opponent(), false);
    // A value other than zero, so that a growth which reset the capture would be noticed.
    town.stepsTillCapture = 2;
    std::vector<Cell*> grown;
    engine::Subscriptions subs(world.engine().bus());
    subs.Add(MessageKinds::ON_TOWN_GROWTH, [&](Cell* at) { grown.push_back(at); });
    // The cells' views are stored column by column, so (2, 3) is found at x * gridY + y.
    const int updates = world.gridView->cellsList[2 * Settings::gridY + 3]->updates;

    // The first value decides whether anything grows and the second picks the town. Without growth
    // the second is never asked for, which is why one value is left over below.
    engine::Random::Script({c.draw, 0});
    TownsManager::Instance()->ProcessTurn();
    EXPECT_EQ(engine::Random::ScriptedLeft(), c.grows ? 0u : 1u);
    engine::Random::ClearScript();
    EXPECT_EQ(town.level, c.grows ? 4 : 3);
    EXPECT_EQ(grown, c.grows ? std::vector<Cell*>{&world.cell(2, 3)} : std::vector<Cell*>{});
    EXPECT_EQ(world.gridView->cellsList[2 * Settings::gridY + 3]->updates, updates + (c.grows ? 1 : 0));
    // Growth never touches the capture.
    EXPECT_EQ(town.stepsTillCapture, 2);
    EXPECT_EQ(town.owner, c.heldByHuman ? &world.human() : &world.opponent());
  }
}

// A draw of 0 would pass even OilCapture's threshold of 0. The value still being there afterwards
// shows that these modes stop before drawing at all.
TEST(TownGrowth, NoTownGrowsOutsideTheTownModes) {
  for (GameModes mode : {GameModes::Survival, GameModes::OilCapture, GameModes::Tactics, GameModes::Tutorial}) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, mode);
    CellTown& town = MakeTown(world, 1, 1, 0);
    engine::Random::Script({0});
    TownsManager::Instance()->ProcessTurn();
    EXPECT_EQ(engine::Random::ScriptedLeft(), 1u) << static_cast<int>(mode);
    engine::Random::ClearScript();
    EXPECT_EQ(town.level, 0);
  }
}

// Each town below the top level draws a number below the weight of its row, y, and the highest
// number wins. Draws are made in cell order, and a later town has to beat the best so far, not
// just equal it.
TEST(TownGrowth, TheGrowingTownIsTheFirstStrictlyGreatestDrawAgainstItsRowsWeight) {
  struct Case {
    std::vector<std::pair<int, int>> towns;  // (x, y), level 1; a level-4 town at (4, 2) never draws
    std::initializer_list<int> draws;
    int chosen;
  };
  const Case cases[] = {
      {{{0, 0}, {0, 2}}, {19, 19}, 0},  // a tie keeps the earlier town
      {{{0, 0}, {0, 2}}, {10, 11}, 1},
      {{{0, 0}, {0, 2}}, {19, 29}, 1},
      {{{0, 1}, {2, 4}, {3, 3}}, {24, 24, 24}, 0},
      {{{0, 1}, {2, 4}, {3, 3}}, {0, 3, 29}, 2},
      {{{1, 5}}, {0}, 0},  // the draw of a lone town is still made
  };
  for (const Case& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Towns);
    for (auto [x, y] : c.towns) MakeTown(world, x, y, 1);
    // The scripts hold no value for this full town, so a draw made for it would upset the count or
    // the choice.
    MakeTown(world, 4, 2, Settings::maxTownLevel);
    engine::Random::Script(c.draws);
    EXPECT_EQ(TownsCommandsProcessor::GetRandomTownForUpgrade(),
              &world.cell(c.towns[c.chosen].first, c.towns[c.chosen].second));
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  }
  // The weights themselves: a draw at the weight is out of range.
  const struct {
    // The weights are highest in the two middle rows and fall off evenly to both ends, so middle
    // towns tend to grow more often.
    int y, weight;
  } weights[] = {{0, 20}, {1, 25}, {2, 30}, {3, 30}, {4, 25}, {5, 20}};
  for (const auto& w : weights) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Towns);
    MakeTown(world, 2, w.y, 0);
    // With a single town the only draw is that town's, which isolates its row's weight. In row 0 a
    // 19 is accepted and a 20 throws, because the upper bound is exclusive.
    engine::Random::Script({w.weight - 1});
    EXPECT_NO_THROW(TownsCommandsProcessor::GetRandomTownForUpgrade()) << "row " << w.y;
    engine::Random::Script({w.weight});
    EXPECT_THROW(TownsCommandsProcessor::GetRandomTownForUpgrade(), std::logic_error) << "row " << w.y;
    engine::Random::ClearScript();
  }
}

// When no town can grow, Towns mode looks around a full town at radius 1, then 2, then 3, for
// ground without a unit. The new town starts free and at the lowest level, and is announced with
// the same message as a growth.
TEST(TownGrowth, AFullBoardFoundsAFreeTownOnTheNearestEmptyGroundAroundAFullTown) {
  struct Case {
    const char* name;
    GameModes mode = GameModes::Towns;
    std::vector<std::pair<int, int>> ground;   // Ground cells besides the town's; all others Water
    std::vector<std::pair<int, int>> blocked;  // Ground cells holding a unit
    int extraFullTowns = 0;
    std::initializer_list<int> draws;
    std::vector<std::pair<int, int>> founded;  // at most one
  };
  // The first draw is the one against the threshold. The second is spent even if the search then
  // finds nothing, and the third picks among the free cells of the nearest radius that has any. In
  // the first case (1, 1) and (3, 3) are at radius 1 around (2, 2), so a third draw of 1 takes the
  // later one, (3, 3).
  const Case cases[] = {
      {"radius 1", GameModes::Towns, {{3, 3}, {0, 0}, {1, 1}}, {}, 0, {0, 0, 1}, {{3, 3}}},
      {"radius 2", GameModes::Towns, {{4, 4}, {1, 1}, {2, 5}}, {{1, 1}}, 0, {0, 0, 0}, {{4, 4}}},
      {"radius 3", GameModes::Towns, {{2, 5}, {0, 0}}, {{0, 0}}, 0, {0, 0, 0}, {{2, 5}}},
      {"nothing free", GameModes::Towns, {{1, 2}}, {{1, 2}}, 0, {0, 0}, {}},
      {"at the limit", GameModes::Towns, {{3, 3}}, {}, 7, {0}, {}},
      {"science has no new towns", GameModes::Science, {{3, 3}}, {}, 0, {0}, {}},
  };
  for (const Case& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, c.mode);
    SCOPED_TRACE(c.name);
    // Water everywhere first, so that just the cells a case names, and the full town's own, can
    // count as ground.
    for (Cell* cell : world.grid().cellsList) cell->surf.Setup(SurfaceKinds::Water);
    world.SetSurface(2, 2, SurfaceKinds::Ground);
    for (auto [x, y] : c.ground) world.SetSurface(x, y, SurfaceKinds::Ground);
    for (auto [x, y] : c.blocked) world.Put(world.opponent(), 2, x, y);
    MakeTown(world, 2, 2, Settings::maxTownLevel);
    for (int i = 0; i < c.extraFullTowns; ++i) {
      // Fills column 4 from row 0 and goes on in column 3, so seven extra towns end at (3, 0) and
      // leave (2, 2) and (3, 3) alone. With the town at (2, 2) that makes eight, where founding
      // stops.
      MakeTown(world, 4 - i / Settings::gridY, i % Settings::gridY, Settings::maxTownLevel);
    }
    const int towns = TownsCommandsProcessor::GetTownsCount();
    int growths = 0;
    engine::Subscriptions subs(world.engine().bus());
    subs.Add(MessageKinds::ON_TOWN_GROWTH, [&](Cell*) { ++growths; });

    engine::Random::Script(c.draws);
    TownsManager::Instance()->ProcessTurn();
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    engine::Random::ClearScript();
    EXPECT_EQ(TownsCommandsProcessor::GetTownsCount(), towns + static_cast<int>(c.founded.size()));
    EXPECT_EQ(growths, static_cast<int>(c.founded.size()));
    for (auto [x, y] : c.founded) {
      const CellTown* t = world.cell(x, y).place.town.get();
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->level, 0);
      EXPECT_EQ(t->owner, nullptr);
      EXPECT_FALSE(t->isCaptured);
      EXPECT_EQ(t->stepsTillCapture, 0);
    }
  }
}

// The threshold draw is made and passes, yet there is neither a town to grow nor a full one to
// found a new town around.
TEST(TownGrowth, ABoardWithoutTownsNeverGetsOne) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Towns);
  engine::Random::Script({0});
  TownsManager::Instance()->ProcessTurn();
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  EXPECT_EQ(TownsCommandsProcessor::GetTownsCount(), 0);
}

}  // namespace
