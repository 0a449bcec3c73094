/*
 * Generates boards for the Survival, Tactics and Tutorial modes and checks the rules they keep,
 * because the layouts themselves are random. NewBoard sets up the sides and generates the level,
 * Count reduces the grid to totals by row and surface, and the Expect helpers compare those
 * totals. Each seed gets its own World, so a failing board can be repeated from the seed in its
 * trace. The later tests call single builder steps, the shuffle and the bonus builder on boards or
 * scripted draws of their own.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <set>

#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/modes/CollectionShuffle.h"
#include "core/modes/LevelBuilders.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

constexpr int kSeeds = 150;

// Forest slows nothing here: only surfaces other than Ground and Forest, such as Water, Mountains
// and Oil, count towards a blocked row.
bool IsBlocking(SurfaceKinds s) { return s != SurfaceKinds::Ground && s != SurfaceKinds::Forest; }

struct BoardCounts {
  int inner[kSurfaceCount] = {};  // rows 1..4, by surface
  int outer[kSurfaceCount] = {};  // rows 0 and 5
  int maxBlockingInInnerRow = 0;
  // A multiset ignores the order of the cells in a row but keeps repeats, so two equal bonuses do
  // not pass for one.
  std::map<int, std::multiset<BonusKinds>> bonusesByRow;
  int bonuses = 0;
};

BoardCounts Count(World& world) {
  BoardCounts out;
  int blocking[Settings::gridY] = {};
  for (Cell* c : world.grid().cellsList) {
    const bool inner = c->y() > 0 && c->y() < Settings::gridY - 1;
    // The condition picks one of the two arrays, the surface indexes it, and the increment applies
    // to that element.
    ++(inner ? out.inner : out.outer)[static_cast<int>(c->surf.surface)];
    if (IsBlocking(c->surf.surface)) ++blocking[c->y()];
    if (c->place.HasBonus()) {
      out.bonusesByRow[c->y()].insert(c->place.bonus);
      ++out.bonuses;
    }
  }
  // Blocking cells were counted in all rows, but rows 0 and 5 are skipped here because the
  // passability rule does not cover them.
  for (int y = 1; y < Settings::gridY - 1; ++y) out.maxBlockingInInnerRow = std::max(out.maxBlockingInInnerRow, blocking[y]);
  return out;
}

void ExpectTerritorySplit(World& world) {
  for (Cell* c : world.grid().cellsList) {
    // Rows 0 to 2 belong to the human and rows 3 to 5 to the opponent.
    EXPECT_EQ(c->place.owner, c->y() < 3 ? &world.human() : &world.opponent()) << c->x() << "," << c->y();
  }
}

// The standard surface step: 4 Mountains and 4 Water in the inner rows, 4
// Forest anywhere, every inner row passable. `baseWater` is the one Water
// cell an Atlants base adds to row 0.
void ExpectStandardSurfaces(BoardCounts& b, int baseWater = 0) {
  const auto inner = [&](SurfaceKinds s) { return b.inner[static_cast<int>(s)]; };
  const auto outer = [&](SurfaceKinds s) { return b.outer[static_cast<int>(s)]; };
  EXPECT_EQ(inner(SurfaceKinds::Mountains), 4);
  EXPECT_EQ(inner(SurfaceKinds::Water), 4);
  EXPECT_EQ(outer(SurfaceKinds::Mountains), 0);
  EXPECT_EQ(outer(SurfaceKinds::Water), baseWater);
  EXPECT_EQ(inner(SurfaceKinds::Oil) + outer(SurfaceKinds::Oil), 0);
  // An Atlants base may have turned a Forest corner to Water.
  const int forest = inner(SurfaceKinds::Forest) + outer(SurfaceKinds::Forest);
  EXPECT_LE(forest, 4);
  EXPECT_GE(forest, 4 - baseWater);
  // A row has five cells, so three blocking ones still leave two to pass through.
  EXPECT_LE(b.maxBlockingInInnerRow, 3);
}

// The sides come first because the level depends on them: the race decides the surface under a
// base, and the difficulty decides the armies. It can be called again on the same World to build
// over an earlier board.
void NewBoard(World& world, GameModes mode, RaceKinds human = RaceKinds::Humans, DifKinds dif = DifKinds::Norm) {
  world.SetupSides(human, RaceKinds::Robots, mode, dif);
  GameModeManager::Instance()->GenerateNewLevel(mode);
}

TEST(LevelBuilderSurvive, BaseInACornerResourcesInRowsOneThreeFiveOverManySeeds) {
  for (RaceKinds race : {RaceKinds::Humans, RaceKinds::Atlants}) {
    // Gathers the base's column over all seeds of one race. Each single board may use either
    // corner, and the check after the loop demands that both turn up.
    std::set<int> baseColumns;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      World world({.seed = static_cast<std::uint64_t>(seed)});
      NewBoard(world, GameModes::Survival, race);
      SCOPED_TRACE(testing::Message() << "race " << static_cast<int>(race) << " seed " << seed);
      const bool atlants = race == RaceKinds::Atlants;
      BoardCounts b = Count(world);
      ExpectStandardSurfaces(b, atlants ? 1 : 0);

      ASSERT_EQ(world.human().units.units.size(), 1u);
      const Unit& base = *world.human().units.units[0];
      // The base is dereferenced through its cell from here on, so a missing cell has to end the
      // test.
      ASSERT_NE(base.place.cell, nullptr);
      EXPECT_EQ(base.props.Level(), Settings::maxLevel);
      EXPECT_EQ(base.place.cell->y(), 0);
      EXPECT_TRUE(base.place.cell->x() == 0 || base.place.cell->x() == Settings::gridX - 1);
      // An Atlants base stands on Water and a Humans base does not. This is the one extra Water
      // cell that the surface check was told to expect in row 0.
      EXPECT_EQ(base.place.cell->surf.surface == SurfaceKinds::Water, atlants);
      baseColumns.insert(base.place.cell->x());
      EXPECT_TRUE(world.opponent().units.units.empty());

      // With three bonuses in total and one found in each of rows 1, 3 and 5, no other row can
      // hold any.
      EXPECT_EQ(b.bonuses, 3);
      for (int row : {1, 3, 5}) {
        EXPECT_EQ(b.bonusesByRow[row], (std::multiset<BonusKinds>{BonusKinds::Resources})) << row;
      }
      ExpectTerritorySplit(world);
    }
    EXPECT_EQ(baseColumns, (std::set<int>{0, Settings::gridX - 1}));
  }
}

TEST(LevelBuilderTactics, ArmiesByDifficultyFillTheHomeRowsWithFourBonusesBetween) {
  struct Case {
    DifKinds dif;
    std::vector<int> human, opponent;
  };
  // The levels shift with the difficulty while both armies stay at five units. On Easy the human's
  // add up to 8 against 6, on Norm to 7 against 8, and on Hard to 7 against 10.
  const Case cases[] = {
      {DifKinds::Easy, {0, 1, 2, 2, 3}, {0, 0, 1, 2, 3}},
      {DifKinds::Norm, {0, 1, 1, 2, 3}, {0, 1, 2, 2, 3}},
      {DifKinds::Hard, {0, 1, 1, 2, 3}, {1, 2, 2, 2, 3}},
  };
  // Also checks on the way that each unit stands in the given row, so a unit elsewhere fails even
  // when the levels match.
  const auto levelsInRow = [](const Player& side, int row) {
    std::vector<int> levels;  // in order of creation
    for (const UnitPtr& u : side.units.units) {
      EXPECT_EQ(u->place.cell->y(), row);
      levels.push_back(u->props.Level());
    }
    return levels;
  };
  const auto columns = [](const Player& side) {
    std::set<int> xs;
    for (const UnitPtr& u : side.units.units) xs.insert(u->place.cell->x());
    return xs;
  };
  // Five units that cover five different columns of one row fill it with no two on the same cell.
  const std::set<int> allColumns{0, 1, 2, 3, 4};
  // Rows 2 and 3 must each hold this pair; which of the two comes first in the row is left open.
  const std::multiset<BonusKinds> pair{BonusKinds::NewUnit, BonusKinds::Upgrade};
  for (const Case& c : cases) {
    // A third of the seeds for each of three difficulties, so 150 boards in all.
    for (int seed = 1; seed <= kSeeds / 3; ++seed) {
      World world({.seed = static_cast<std::uint64_t>(seed)});
      NewBoard(world, GameModes::Tactics, RaceKinds::Humans, c.dif);
      SCOPED_TRACE(testing::Message() << "dif " << static_cast<int>(c.dif) << " seed " << seed);
      BoardCounts b = Count(world);
      ExpectStandardSurfaces(b);
      EXPECT_EQ(levelsInRow(world.human(), 0), c.human);
      EXPECT_EQ(levelsInRow(world.opponent(), Settings::gridY - 1), c.opponent);
      EXPECT_EQ(columns(world.human()), allColumns);
      EXPECT_EQ(columns(world.opponent()), allColumns);
      EXPECT_EQ(b.bonuses, 4);
      EXPECT_EQ(b.bonusesByRow[2], pair);
      EXPECT_EQ(b.bonusesByRow[3], pair);
      ExpectTerritorySplit(world);
    }
  }
}

TEST(LevelBuilderTutorial, ClearsAnEarlierBoardToBareGround) {
  World world;
  NewBoard(world, GameModes::Survival);
  // One cell gets three kinds of site at once and another a reservation. Together with the
  // surfaces, bonuses and base of the Survival board, this gives the tutorial build every sort of
  // content to remove.
  Cell& site = world.cell(2, 2);
  site.place.CreateDerrick();
  site.place.CreateTown();
  site.place.CreateAnomaly();
  world.cell(3, 3).place.Resevre();

  NewBoard(world, GameModes::Tutorial);
  for (Cell* c : world.grid().cellsList) {
    EXPECT_EQ(c->surf.surface, SurfaceKinds::Ground);
    EXPECT_TRUE(c->place.IsTotallyFree()) << c->x() << "," << c->y();
  }
  // The base from the Survival board must be gone too, not just its cell cleared.
  EXPECT_TRUE(world.human().units.units.empty());
  ExpectTerritorySplit(world);
  EXPECT_EQ(LevelManager::Instance()->factory.buildStrategy, LevelBuildStrategy::Tutorial);
}

TEST(IlevelBuilder, ResetMapLeavesUnitsAndTerritoryAlone) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  world.SetSurface(1, 1, SurfaceKinds::Water);
  Unit& u = world.Put(world.human(), 1, 1, 1);
  world.cell(1, 1).place.SetBonus(BonusKinds::Heal);
  // Row 4 is the opponent's after the setup. Taking the owner away makes it visible if the reset
  // hands out territory again.
  world.cell(4, 4).place.SetOwner(nullptr);

  LevelBuilderTutorial builder;
  // Called by itself, without generating a level: it must clear the surface and the bonus under
  // the unit but keep the unit in place.
  builder.ResetMap();
  EXPECT_EQ(world.cell(1, 1).surf.surface, SurfaceKinds::Ground);
  EXPECT_FALSE(world.cell(1, 1).place.HasBonus());
  EXPECT_EQ(world.cell(1, 1).place.unit.get(), &u);
  EXPECT_EQ(world.cell(4, 4).place.owner, nullptr);
  EXPECT_EQ(world.cell(0, 0).place.owner, &world.human());
}

TEST(IlevelBuilder, RandomSurfacesTakeWhatGroundThereIsAndStop) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  // Three Ground cells left in the inner rows, plus the home rows.
  for (Cell* c : world.grid().cellsList) {
    if (c->y() > 0 && c->y() < Settings::gridY - 1) c->surf.Setup(SurfaceKinds::Forest);
  }
  // One cell in each of three rows, so turning all of them into Mountains never comes near the
  // limit for a blocked row.
  const std::set<std::pair<int, int>> ground{{0, 1}, {2, 3}, {4, 4}};
  for (auto [x, y] : ground) world.SetSurface(x, y, SurfaceKinds::Ground);

  LevelBuilderTutorial builder;
  // Ten are asked for and three cells qualify. The step must take those three and return rather
  // than keep looking, and it must not touch Ground in the home rows.
  builder.GenerateRandom(SurfaceKinds::Mountains, 10);
  for (Cell* c : world.grid().cellsList) {
    const bool home = c->y() == 0 || c->y() == Settings::gridY - 1;
    const SurfaceKinds expected = home ? SurfaceKinds::Ground
                                  : ground.count({c->x(), c->y()}) ? SurfaceKinds::Mountains
                                                                   : SurfaceKinds::Forest;
    EXPECT_EQ(c->surf.surface, expected) << c->x() << "," << c->y();
  }

  // This variant also takes rows 0 and 5. Asking for 100 on a board of 30 cells uses up all the
  // Ground, so the ten home cells must all turn to Water.
  builder.GenerateRandomFullField(SurfaceKinds::Water, 100);
  for (Cell* c : world.grid().cellsList) {
    if (c->y() == 0 || c->y() == Settings::gridY - 1) {
      EXPECT_EQ(c->surf.surface, SurfaceKinds::Water);
    }
  }
}

TEST(IlevelBuilder, LineRuleCountsWaterMountainsAndOilInInnerRowsOnly) {
  struct Case {
    int row;
    std::vector<SurfaceKinds> surfaces;  // from column 0; the rest stay Ground
    bool blocked;
  };
  using S = SurfaceKinds;
  // Four blocking cells in an inner row are the limit. Three in row 2 pass and a fourth, Oil,
  // blocks it; in row 1 the two Forest cells do not count, which leaves three. Rows 0 and 5 never
  // block, even when full.
  const Case cases[] = {
      {2, {S::Water, S::Water, S::Mountains}, false},
      {2, {S::Water, S::Water, S::Mountains, S::Oil}, true},
      {4, {S::Oil, S::Oil, S::Oil, S::Oil, S::Oil}, true},
      {1, {S::Water, S::Forest, S::Mountains, S::Water, S::Forest}, false},
      {0, {S::Water, S::Water, S::Water, S::Water, S::Water}, false},
      {5, {S::Mountains, S::Mountains, S::Mountains, S::Mountains}, false},
  };
  for (const Case& c : cases) {
    // A new World for each case, because the rule looks at the whole board and surfaces from an
    // earlier case would count too.
    World world;
    for (int x = 0; x < static_cast<int>(c.surfaces.size()); ++x) world.SetSurface(x, c.row, c.surfaces[x]);
    EXPECT_EQ(LevelBuilderTutorial().IsLineOfNoMoveSurfaces(), c.blocked) << "row " << c.row;
  }
}

TEST(CollectionShuffle, SwapsEachDrawWithTheShrinkingEnd) {
  struct Case {
    std::initializer_list<int> draws;
    std::vector<int> result;
  };
  // For the draws 1, 2, 0 the first swaps positions 1 and 3, giving 0 3 2 1. The second swaps
  // position 2 with itself, and the third swaps 0 and 1, giving 3 0 2 1. The draws 3, 2, 1 always
  // hit the current end, so nothing moves.
  const Case cases[] = {
      {{0, 0, 0}, {1, 2, 3, 0}},
      {{3, 2, 1}, {0, 1, 2, 3}},
      {{1, 2, 0}, {3, 0, 2, 1}},
  };
  for (const Case& c : cases) {
    engine::Random::Script(c.draws);
    std::vector<int> items{0, 1, 2, 3};
    CollectionShuffle::Shuffle(items);
    EXPECT_EQ(items, c.result);
    // Four items need exactly three draws; the last one left has nothing to swap with.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  }
  // A single item needs no draw, so the scripted one must still be waiting.
  engine::Random::Script({0});
  std::vector<int> one{7};
  CollectionShuffle::Shuffle(one);
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
  // The script is shared by the whole program, and the unused draw would otherwise reach the next
  // code that asks for a random number.
  engine::Random::ClearScript();
}

TEST(BonusBuilder, PutsTheBonusAndRefreshesTheCellView) {
  World world;
  // The views are stored column by column with six rows each, so the cell at column 2, row 4 has
  // index 2 * 6 + 4 = 16.
  CellView& view = *world.gridView->cellsList[2 * Settings::gridY + 4];
  const int before = view.updates;
  BonusManager::Instance()->builder->CreateBonus(world.cell(2, 4), BonusKinds::Upgrade);
  EXPECT_EQ(world.cell(2, 4).place.bonus, BonusKinds::Upgrade);
  // Compared with the count taken before the call, so earlier refreshes do not matter and a double
  // refresh fails.
  EXPECT_EQ(view.updates, before + 1);
}

}  // namespace
