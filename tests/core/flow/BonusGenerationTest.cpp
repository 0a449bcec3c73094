/*
 * Pins down how bonuses appear on the board, with the random values scripted. Generate draws a
 * kind from avBonuses, resets its accumulator if the kind is at its limit, and otherwise adds the
 * kind's turnProb and compares a roll with the sum. A hit draws a free cell, lays the bonus and
 * clears the accumulator. engine::Random supplies the kind and then the cell, in that order, while
 * the processor's own random supplies the roll.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

BonusGenerationProcessor& Gen() { return *BonusManager::Instance()->generationProcessor; }

// Holds all five kinds because map equality compares keys too; the two that Tactics lacks default
// to 0.
std::map<BonusKinds, int> Accumulators(int heal, int newUnit, int upgrade, int resources = 0, int science = 0) {
  return {{BonusKinds::Heal, heal},
          {BonusKinds::NewUnit, newUnit},
          {BonusKinds::Upgrade, upgrade},
          {BonusKinds::Resources, resources},
          {BonusKinds::Science, science}};
}

std::vector<Cell*> BonusCells(World& world, BonusKinds kind) {
  std::vector<Cell*> out;
  for (Cell* c : world.grid().cellsList) {
    if (c->place.bonus == kind) out.push_back(c);
  }
  return out;
}

// Whatever the roll, none of the mode's kinds could lie on Oil.
void CoverWithOil(World& world) {
  for (Cell* c : world.grid().cellsList) c->surf.Setup(SurfaceKinds::Oil);
}

TEST(BonusDictionary, FiveRowsWithTheirGainSurfacesAndTexts) {
  World world;
  const BonusDictionary& dict = *BonusManager::Instance()->dictionary;
  using S = SurfaceKinds;
  // Surface lists are compared as vectors, so their order counts: Science has Forest before Water,
  // while Heal and Resources have Water first.
  const struct {
    BonusKinds kind;
    int turnProb;
    std::vector<S> surfaces;
    const char* name;
  } rows[] = {
      {BonusKinds::Heal, 3, {S::Ground, S::Mountains, S::Water, S::Forest}, "Healing"},
      {BonusKinds::NewUnit, 2, {S::Ground, S::Mountains, S::Forest}, "Help"},
      {BonusKinds::Resources, 3, {S::Ground, S::Mountains, S::Water, S::Forest}, "Resourses"},
      {BonusKinds::Upgrade, 1, {S::Ground, S::Mountains, S::Forest}, "Upgrade"},
      {BonusKinds::Science, 1, {S::Ground, S::Mountains, S::Forest, S::Water}, "Science"},
  };
  for (const auto& r : rows) {
    const sBonus& b = dict.GetSBonus(r.kind);
    EXPECT_EQ(b.kind, r.kind);
    EXPECT_EQ(b.turnProb, r.turnProb);
    EXPECT_EQ(b.avSurf, r.surfaces);
    EXPECT_EQ(b.Name(), r.name);
  }
  EXPECT_EQ(dict.GetSBonus(BonusKinds::Science).Descr(), "+ 3 science points.");
  // None is refused here, yet GetSprite below answers it with the Heal sprite.
  EXPECT_THROW(dict.GetSBonus(BonusKinds::None), std::out_of_range);

  BonusAssets assets;
  assets.sHeal = {"heal"};
  assets.sScience = {"science"};
  EXPECT_EQ(assets.GetSprite(BonusKinds::Science).path, "science");
  EXPECT_EQ(assets.GetSprite(BonusKinds::None).path, "heal");
}

TEST(BonusGeneration, TheDrawnKindGainsItsShareAndComesUpOnARollBelowIt) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Tactics);
  ASSERT_EQ(Gen().avBonuses, (std::vector<BonusKinds>{BonusKinds::Heal, BonusKinds::NewUnit, BonusKinds::Upgrade}));

  // Upgrade drawn first rolls against 1: a roll of 1 misses.
  engine::Random::Script({2});
  // Upgrade goes from 0 to 1, and a hit needs roll < sum; 1 < 1 fails, so the 1 is kept for the
  // next draw.
  Gen().random.Script({1});
  Gen().Generate();
  EXPECT_EQ(Gen().curProbs, Accumulators(0, 0, 1));
  EXPECT_TRUE(BonusCells(world, BonusKinds::Upgrade).empty());

  // Drawn again it rolls against 2; a hit lays it and starts the kind over.
  engine::Random::Script({2, 7});
  Gen().random.Script({1});
  Gen().Generate();
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  EXPECT_EQ(Gen().curProbs, Accumulators(0, 0, 0));
  // Index 7 is reached by counting rows 0 to 4 of column 0 as 0 to 4, with row 5 left out, then
  // rows 0, 1 and 2 of column 1 as 5, 6 and 7.
  EXPECT_EQ(BonusCells(world, BonusKinds::Upgrade), (std::vector<Cell*>{&world.cell(1, 2)}));  // 8th free cell

  engine::Random::Script({1, 0});
  // The highest possible roll misses, so NewUnit keeps the 2 it has just gained.
  Gen().random.Script({BonusGenerationProcessor::kRollRange - 1});
  Gen().Generate();
  EXPECT_EQ(Gen().curProbs, Accumulators(0, 2, 0));
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);  // no cell was looked for
  engine::Random::ClearScript();
}

TEST(BonusGeneration, AKindAtItsLimitStartsOverWithoutARoll) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  world.cell(0, 1).place.SetBonus(BonusKinds::Heal);
  world.cell(3, 3).place.SetBonus(BonusKinds::Heal);
  // Two Heals on the board are the limit, and a start at 7 makes the reset to 0 visible.
  Gen().SetupProb(BonusKinds::Heal, 7);
  // Had the limit rolled, it would have spent the 0 and left the 499.
  Gen().random.Script({0, BonusGenerationProcessor::kRollRange - 1});
  engine::Random::Script({0});
  Gen().Generate();
  EXPECT_EQ(Gen().curProbs.at(BonusKinds::Heal), 0);
  EXPECT_EQ(BonusCells(world, BonusKinds::Heal).size(), 2u);

  // One below the limit again, Heal goes from 0 to 3 and meets the unspent roll 0, so a hit brings
  // the count back to 2. Had the 0 been spent, 499 would have missed and left one Heal.
  world.cell(3, 3).place.RemBonus();
  engine::Random::Script({0, 0});
  Gen().Generate();
  EXPECT_EQ(BonusCells(world, BonusKinds::Heal).size(), 2u);
  EXPECT_EQ(Gen().curProbs.at(BonusKinds::Heal), 0);
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
}

TEST(BonusGeneration, AHitWithNoFreeCellKeepsTheAccumulator) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  CoverWithOil(world);
  // The sum is 10 + 3 = 13 and a roll of 0 hits, but with no cell to use the reset is skipped, so
  // the chance carries over to a later turn.
  Gen().SetupProb(BonusKinds::Resources, 10);
  engine::Random::Script({2});  // Heal, NewUnit, Resources, Upgrade
  Gen().random.Script({0});
  Gen().Generate();
  EXPECT_EQ(Gen().curProbs, Accumulators(0, 0, 0, 13));
}

TEST(BonusGeneration, OffItDrawsNothingAndANewBattleStartsEveryKindOver) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  // Switched off, Generate returns before its first draw: the scripted 0 stays unread and the 4
  // stays as set.
  Gen().IsActive = false;
  Gen().SetupProb(BonusKinds::Upgrade, 4);
  engine::Random::Script({0});
  Gen().Generate();
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
  EXPECT_EQ(Gen().curProbs, Accumulators(0, 0, 4));
  engine::Random::ClearScript();

  world.StartBattle(GameModes::Tutorial);
  EXPECT_FALSE(Gen().IsActive);
  EXPECT_TRUE(Gen().avBonuses.empty());
  EXPECT_EQ(Gen().curProbs, Accumulators(0, 0, 0));
  Gen().IsActive = true;  // even switched on, a mode without kinds lays nothing
  Gen().Generate();
}

TEST(BonusGeneration, CandidatesAreTotallyFreeCellsOfTheKindsSurfacesOffTheLastRow) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  CoverWithOil(world);
  using S = SurfaceKinds;
  for (auto [x, y, s] : {std::tuple{0, 0, S::Ground}, {0, 5, S::Ground}, {1, 1, S::Water}, {1, 2, S::Mountains},
                         {2, 2, S::Forest}, {2, 3, S::Ground}, {3, 1, S::Ground}, {3, 2, S::Ground},
                         {3, 3, S::Ground}, {4, 1, S::Ground}, {4, 4, S::Ground}}) {
    world.SetSurface(x, y, s);
  }
  // The next lines rule out Ground cells in one way each: a unit, a bonus, a reservation, a town,
  // an anomaly and a derrick. (0,5) is out by its row, and (1,1) is Water, open to Heal but not to
  // NewUnit or Upgrade.
  world.Put(world.human(), 1, 2, 3);
  world.cell(3, 1).place.SetBonus(BonusKinds::Heal);
  world.cell(3, 2).place.Resevre();
  world.cell(3, 3).place.CreateTown();
  world.cell(4, 1).place.CreateAnomaly();
  world.cell(4, 3).place.CreateDerrick();
  world.SetSurface(4, 3, S::Ground);  // a derrick keeps the cell out whatever it shows

  // Shows that the list is complete and in order: for Heal, indexes 0 to 4 must give the five
  // cells, and index 5 must throw because there is no sixth. GetFreeCell is called directly, so
  // the script holds a cell index with no kind before it.
  const auto expect = [&](BonusKinds kind, std::vector<std::pair<int, int>> cells) {
    SCOPED_TRACE(static_cast<int>(kind));
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
      engine::Random::Script({i});
      EXPECT_EQ(Gen().GetFreeCell(kind), &world.cell(cells[i].first, cells[i].second));
    }
    engine::Random::Script({static_cast<int>(cells.size())});
    EXPECT_THROW(Gen().GetFreeCell(kind), std::logic_error);
    engine::Random::ClearScript();
  };
  expect(BonusKinds::Heal, {{0, 0}, {1, 1}, {1, 2}, {2, 2}, {4, 4}});
  expect(BonusKinds::NewUnit, {{0, 0}, {1, 2}, {2, 2}, {4, 4}});
  expect(BonusKinds::Upgrade, {{0, 0}, {1, 2}, {2, 2}, {4, 4}});
}

}  // namespace
