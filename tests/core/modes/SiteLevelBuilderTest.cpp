/*
 * Checks the boards of the OilCapture, Towns and Science modes, where derricks, towns and
 * anomalies are placed row by row. OverManySeeds makes a new World for each seed, generates the
 * level, runs the checks common to the three modes and then the test's own. The placement is
 * random, so ExpectSitesByRow works backwards from the finished board: it asks whether a missing
 * or crowded site can be explained by the cells that were left. A few totals over all seeds make
 * sure that the sites and the fallback really occurred.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/board/GridGeometry.h"
#include "core/board/MapGrid.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/modes/LevelBuilders.h"
#include "core/modes/LevelFactory.h"
#include "core/modes/SiteLevelBuilders.h"
#include "tests/support/World.h"

namespace {

constexpr int kSeeds = 200;

using S = SurfaceKinds;
using Field = bool (*)(const Cell&);

bool HasDerrick(const Cell& c) { return c.place.HasOilDerrick(); }
bool HasTown(const Cell& c) { return c.place.HasTown(); }
bool HasAnomaly(const Cell& c) { return c.place.HasAnomaly(); }

std::vector<Cell*> Row(World& world, int y) {
  std::vector<Cell*> out;
  for (int x = 0; x < Settings::gridX; ++x) out.push_back(&world.cell(x, y));
  return out;
}

// Keeps the cells of one row, from column 0 up, on which the given test holds.
std::vector<Cell*> With(World& world, int y, Field has) {
  std::vector<Cell*> out;
  for (Cell* c : Row(world, y)) {
    if (has(*c)) out.push_back(c);
  }
  return out;
}

// Only a distance of exactly 1 counts, and with no earlier sites the answer is false, so the first
// site is never crowded.
bool IsNear(const Cell& cell, const std::vector<Cell*>& sites) {
  for (const Cell* s : sites) {
    if (GridGeometry::GetDistance(cell, *s) == 1) return true;
  }
  return false;
}

int Count(World& world, S surface, bool innerRowsOnly) {
  int n = 0;
  for (Cell* c : world.grid().cellsList) {
    if (innerRowsOnly && (c->y() == 0 || c->y() == Settings::gridY - 1)) continue;
    n += c->surf.surface == surface ? 1 : 0;
  }
  return n;
}

int CountAll(World& world, Field has) {
  int n = 0;
  for (Cell* c : world.grid().cellsList) n += has(*c) ? 1 : 0;
  return n;
}

// A site of one kind per listed row at most, placed row by row: a row without
// one had no cell it could take, and one beside an earlier site means every
// cell it could have taken away from them was gone. `couldTake` and
// `preferred` say which cells of the row qualified for the fallback and for
// the first tries; the chosen cell itself no longer shows what it was.
void ExpectSitesByRow(World& world, const std::vector<int>& rows, Field has, bool (*couldTake)(const Cell&),
                      bool (*preferred)(const Cell&)) {
  // Filled in the order of `rows`, so the caller must list them in the order of placement: each
  // site is judged against those before it, not against later ones.
  std::vector<Cell*> earlier;
  for (int y = 0; y < Settings::gridY; ++y) {
    const bool listed = std::find(rows.begin(), rows.end(), y) != rows.end();
    if (!listed) {
      EXPECT_TRUE(With(world, y, has).empty()) << "row " << y;
    }
  }
  for (int y : rows) {
    SCOPED_TRACE(testing::Message() << "row " << y);
    const std::vector<Cell*> sites = With(world, y, has);
    // The code below looks at sites[0] alone. A failure returns from this helper only, and the
    // caller goes on with its other checks.
    ASSERT_LE(sites.size(), 1u);
    const auto anyLeft = [&](bool (*test)(const Cell&), bool awayOnly) {
      for (Cell* c : Row(world, y)) {
        if (test(*c) && !(awayOnly && IsNear(*c, earlier))) return true;
      }
      return false;
    };
    if (sites.empty()) {
      // Being near another site is no excuse for leaving a row empty, so every cell that could
      // take one counts here.
      EXPECT_FALSE(anyLeft(couldTake, false));
      continue;
    }
    if (IsNear(*sites[0], earlier)) {
      // A site beside an earlier one is accepted only if no preferred cell away from the earlier
      // ones remains in the row.
      EXPECT_FALSE(anyLeft(preferred, true));
    }
    earlier.push_back(sites[0]);
  }
}

bool GroundOrMountains(const Cell& c) { return c.surf.surface == S::Ground || c.surf.surface == S::Mountains; }
bool FreeGroundOrMountains(const Cell& c) { return c.place.IsTotallyFree() && GroundOrMountains(c); }
bool IsFree(const Cell& c) { return c.place.IsTotallyFree(); }

void ExpectDerricksOnOil(World& world, const std::vector<int>& rows) {
  // Equal totals, together with Oil under each derrick below, mean that there is no Oil without a
  // derrick.
  EXPECT_EQ(Count(world, S::Oil, false), CountAll(world, HasDerrick));
  for (Cell* c : world.grid().cellsList) {
    if (c->place.HasOilDerrick()) {
      EXPECT_EQ(c->surf.surface, S::Oil);
      EXPECT_EQ(c->place.oilDerrick->owner, nullptr);
    }
  }
  // The fallback and the first tries accept the same cells for derricks, so both tests are the
  // same function.
  ExpectSitesByRow(world, rows, HasDerrick, GroundOrMountains, GroundOrMountains);
}

void ExpectEmptyArmiesAndSplitTerritory(World& world) {
  EXPECT_TRUE(world.human().units.units.empty());
  EXPECT_TRUE(world.opponent().units.units.empty());
  for (Cell* c : world.grid().cellsList) {
    EXPECT_EQ(c->place.owner, c->y() < 3 ? &world.human() : &world.opponent());
    // The three kinds are counted together, so a town and a derrick sharing a cell fail even
    // though each is valid alone.
    const int sites = (c->place.HasOilDerrick() ? 1 : 0) + (c->place.HasTown() ? 1 : 0) + (c->place.HasAnomaly() ? 1 : 0);
    EXPECT_LE(sites, 1) << c->x() << "," << c->y();
  }
}

// Water and Forest as the surface step scattered them; Mountains less the
// ones a derrick took.
void ExpectSurfaceStep(World& world, int n) {
  // The inner rows and the whole board give the same number, which leaves no Water for the home
  // rows. Forest is counted over the whole board only, since it may lie anywhere.
  EXPECT_EQ(Count(world, S::Water, true), n);
  EXPECT_EQ(Count(world, S::Water, false), n);
  EXPECT_EQ(Count(world, S::Forest, false), n);
  const int mountains = Count(world, S::Mountains, true);
  EXPECT_EQ(Count(world, S::Mountains, false), mountains);
  EXPECT_LE(mountains, n);
  // Each missing Mountains cell must be covered by a derrick: with n = 3 and two left, at least
  // one derrick is needed.
  EXPECT_GE(mountains + CountAll(world, HasDerrick), n);
}

void ExpectHomeTowns(World& world) {
  // Row 0 must hold the human's town and the last row the opponent's, both captured from the
  // start, unlike the neutral one in the middle.
  for (auto [row, owner] : {std::pair{0, &world.human()}, std::pair{Settings::gridY - 1, &world.opponent()}}) {
    const std::vector<Cell*> towns = With(world, row, HasTown);
    ASSERT_EQ(towns.size(), 1u) << "row " << row;
    const CellTown& t = *towns[0]->place.town;
    EXPECT_EQ(t.level, 2);
    EXPECT_EQ(t.owner, owner);
    EXPECT_TRUE(t.isCaptured);
    EXPECT_EQ(towns[0]->surf.surface, S::Ground);
  }
}

template <class Check>
void OverManySeeds(GameModes mode, Check check) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    World world({.seed = static_cast<std::uint64_t>(seed)});
    world.SetupSides(RaceKinds::Humans, RaceKinds::Robots, mode);
    GameModeManager::Instance()->GenerateNewLevel(mode);
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Runs before the mode's own check, so each mode also proves that its sites never share a cell
    // and that no side starts with units.
    ExpectEmptyArmiesAndSplitTerritory(world);
    check(world);
  }
}

TEST(LevelBuilderOilCapture, ADerrickPerInnerRowAwayFromTheOthersWhereItCanAndNothingElse) {
  int derricks = 0;
  OverManySeeds(GameModes::OilCapture, [&](World& world) {
    ExpectSurfaceStep(world, 3);
    ExpectDerricksOnOil(world, {1, 2, 3, 4});
    EXPECT_EQ(CountAll(world, HasTown) + CountAll(world, HasAnomaly), 0);
    for (Cell* c : world.grid().cellsList) EXPECT_FALSE(c->place.HasBonus());
    // Summed over all seeds, because one board may lack a derrick only where a row had no cell for
    // it. The total shows whether that ever happened.
    derricks += CountAll(world, HasDerrick);
  });
  EXPECT_EQ(derricks, 4 * kSeeds);  // every inner row always has Ground or Mountains
}

TEST(LevelBuilderTowns, HomeTownsHeldANeutralTownInTheMiddleThreeDerricksAndOneResources) {
  int neutralInRowTwo = 0;
  OverManySeeds(GameModes::Towns, [&](World& world) {
    ExpectSurfaceStep(world, 4);
    ExpectDerricksOnOil(world, {1, 2, 4});
    ExpectHomeTowns(world);
    EXPECT_EQ(CountAll(world, HasAnomaly), 0);
    const std::vector<Cell*> row3 = With(world, 3, HasTown), row2 = With(world, 2, HasTown);
    // Exactly one neutral town in rows 2 and 3 together. With the two home towns this makes the
    // total of three, so no other row has one.
    EXPECT_EQ(row3.size() + row2.size(), 1u);
    EXPECT_EQ(CountAll(world, HasTown), 3);
    for (Cell* c : row3.empty() ? row2 : row3) {
      EXPECT_EQ(c->place.town->level, 2);
      EXPECT_EQ(c->place.town->owner, nullptr);
      EXPECT_FALSE(c->place.town->isCaptured);
      EXPECT_EQ(c->surf.surface, S::Ground);
    }
    if (!row2.empty()) {
      ++neutralInRowTwo;
      // Row 2 is the fallback, allowed only where row 3 offers no Ground at all.
      for (Cell* c : Row(world, 3)) EXPECT_NE(c->surf.surface, S::Ground);
    }
    int bonuses = 0;
    for (Cell* c : world.grid().cellsList) {
      if (!c->place.HasBonus()) continue;
      ++bonuses;
      EXPECT_EQ(c->y(), 3);
      EXPECT_EQ(c->place.bonus, BonusKinds::Resources);
    }
    EXPECT_EQ(bonuses, 1);  // row 3 always has a free cell
  });
  // Row 3 is seldom without Ground; not a rule, just proof the fallback ran.
  EXPECT_GT(neutralInRowTwo, 0);
}

TEST(LevelBuilderScience, HomeTownsThreeDerricksAndUpToThreeAnomaliesOnFreeLevelledCells) {
  int anomalies = 0;
  OverManySeeds(GameModes::Science, [&](World& world) {
    // The shared surface check is left out here, because anomalies change Mountains and Water
    // after the surface step.
    ExpectDerricksOnOil(world, {1, 2, 4});
    ExpectHomeTowns(world);
    EXPECT_EQ(CountAll(world, HasTown), 2);
    // The first tries take any free cell, and the fallback only free Ground or Mountains. A row
    // may therefore stay empty while free Water or Forest is still in it.
    ExpectSitesByRow(world, {1, 3, 4}, HasAnomaly, FreeGroundOrMountains, IsFree);
    for (Cell* c : world.grid().cellsList) {
      EXPECT_FALSE(c->place.HasBonus());
      if (!c->place.HasAnomaly()) continue;
      ++anomalies;
      EXPECT_EQ(c->place.anomaly->level, 2);
      EXPECT_EQ(c->place.anomaly->owner, nullptr);
      // Mountains are levelled to Ground and Water filled to Forest.
      EXPECT_TRUE(c->surf.surface == S::Ground || c->surf.surface == S::Forest);
    }
    EXPECT_LE(Count(world, S::Water, true), 4);
    // Each Water cell that is gone must be matched by an anomaly that filled it: with two of the
    // four left, at least two anomalies are needed.
    EXPECT_GE(Count(world, S::Water, true) + CountAll(world, HasAnomaly), 4);
  });
  // More than 400 on 200 boards, so over two of the possible three on average. Without this,
  // boards with no anomalies could pass.
  EXPECT_GT(anomalies, 2 * kSeeds);
}

template <class Builder>
bool Builds(LevelBuildStrategy strategy) {
  // The builder lives until the end of the full expression, so the cast pointer is compared with
  // null while the object still exists.
  return dynamic_cast<Builder*>(LevelFactory::GetBuilder(strategy).get()) != nullptr;
}

TEST(LevelFactory, EachSiteStrategyGetsItsOwnBuilder) {
  World world;
  EXPECT_TRUE(Builds<LevelBuilderOilCapture>(LevelBuildStrategy::OilCapture));
  EXPECT_TRUE(Builds<LevelBuilderTowns>(LevelBuildStrategy::Towns));
  EXPECT_TRUE(Builds<LevelBuilderScience>(LevelBuildStrategy::Science));

  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  GameModeManager::Instance()->GenerateNewLevel(GameModes::Science);
  // Generating the level also records the strategy in the level's factory, which links the mode to
  // the builder tested above.
  EXPECT_EQ(LevelManager::Instance()->factory.buildStrategy, LevelBuildStrategy::Science);
}

}  // namespace
