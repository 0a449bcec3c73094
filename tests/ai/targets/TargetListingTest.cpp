/*
 * Checks which actions the finder lists for the opponent's units, in what order, and how one of
 * them is picked. The TargetListing tests lay out a small board, run the finder and compare kind,
 * cell, reach and distance. The TargetPick tests skip the board and hand the finder lists with
 * chosen scores, scripting the random draw where the exact choice matters. Listed targets are
 * pooled: the next FindTargets takes them back, so pointers from an earlier listing must not be
 * used after it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

#include "ai/targets/AIManager.h"
#include "core/flow/MapManager.h"
#include "core/units/UnitCommonCommands.h"
#include "engine/Random.h"
#include "tests/support/BoardSketch.h"
#include "tests/support/World.h"

namespace {

using K = AI_TargetKinds;

// A target as the listing should give it: kind, aimed cell, reach, distance.
struct Listed {
  K kind;
  int x, y;
  bool reachable;
  int distance;
  bool operator==(const Listed&) const = default;
};

void PrintTo(const Listed& l, std::ostream* os) {
  *os << "{kind " << static_cast<int>(l.kind) << " at " << l.x << "," << l.y << (l.reachable ? " now" : " later")
      << " d" << l.distance << "}";
}

// Copies the targets into plain values, so a whole listing compares with a literal one, order
// included.
std::vector<Listed> Listing(const std::vector<AI_Target*>& targets) {
  std::vector<Listed> out;
  for (const AI_Target* t : targets) {
    // A skip has a null targetCell, so it is handled before x() and y() are called; -1, -1 stands
    // in for its cell.
    if (t->kind == K::SkipTurn) {
      out.push_back({K::SkipTurn, -1, -1, t->isReachablePerTurn, t->distance});
    } else {
      out.push_back({t->kind, t->targetCell->x(), t->targetCell->y(), t->isReachablePerTurn, t->distance});
    }
  }
  return out;
}

AI_TargetsFinder& Finder() { return AIManager::Instance()->targetsFinder; }

class TargetListing : public ::testing::Test {
 protected:
  World world;
};

TEST_F(TargetListing, EachUnitInTurnFromAttacksToMovesThenOneSkip) {
  // In the sketch the top row is y = 5 and the left column x = 0, so the e0 in the top right
  // corner is cell (4,5).
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  // A spent opponent soldier made first, then two more fenced in by water,
  // and a heal bonus.
  SketchBoard(world, {"~  ~  ~  ~  e0",
                      "~  ~  .  ~  ~",
                      "~  B  e0 e0 ~",
                      "~  h0 h0 ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~"});
  UnitCommonCommands::SpendCharge(*world.cell(4, 5).place.unit);

  const std::vector<AI_Target*>& targets = Finder().FindTargets(world.opponent());
  // A diagonal step counts as one. The soldier at (3,3) is 3 from the human at (1,2) because (2,3)
  // and (2,2) are occupied, which leaves the way over (2,4) and (1,3); the bonus at (1,3) is
  // therefore 2 away.
  const std::vector<Listed> expected{
      // the spent soldier lists nothing; then the soldier at (2,3)
      {K::Attack, 1, 2, true, 1},
      {K::Attack, 2, 2, true, 1},
      {K::Bonus, 1, 3, true, 1},
      {K::Merge, 3, 3, true, 1},
      {K::Go, 2, 4, true, 1},
      // the soldier at (3,3): what it reaches only later comes after what it
      // reaches now, kind by kind
      {K::Attack, 2, 2, true, 1},
      {K::Attack, 1, 2, false, 3},
      {K::Bonus, 1, 3, false, 2},
      {K::Merge, 2, 3, true, 1},
      {K::Go, 2, 4, true, 1},
      {K::SkipTurn, -1, -1, true, 0},
  };
  EXPECT_EQ(Listing(targets), expected);
  // Entries 0 to 4 belong to the soldier at (2,3) and 5 to 9 to the one at (3,3). The loop stops
  // before the last entry, the skip, which has no unit.
  for (std::size_t i = 0; i + 1 < targets.size(); ++i) {
    EXPECT_EQ(targets[i]->unit, world.cell(i < 5 ? 2 : 3, 3).place.unit.get()) << i;
  }
  // Listing does not score: estimates are still 0 at this stage.
  for (const AI_Target* t : targets) EXPECT_EQ(t->estimate, 0);
  EXPECT_EQ(targets.back()->unit, nullptr);
  EXPECT_EQ(targets.back()->targetCell, nullptr);
}

TEST_F(TargetListing, HealsComeAfterBonusesAndCapturesBeforeMoves) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  // A repairing soldier next to a hurt tank, a derrick, a town and an anomaly.
  SketchBoard(world, {"~  ~  ~  ~  ~",
                      "~  oD .T .N ~",
                      "~  e1- e0 .  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~"});
  AI_TargetsFinder& finder = Finder();
  std::vector<AI_Target*> list;
  // AddTargets handles a single unit and appends to the caller's list without a skip, which is why
  // none is expected below.
  finder.AddTargets(*world.cell(2, 3).place.unit, list);
  const std::vector<Listed> expected{
      {K::Heal, 1, 3, true, 1},        {K::OilCapture, 1, 4, true, 1}, {K::TownCapture, 2, 4, true, 1},
      {K::AnomalyCapture, 3, 4, true, 1}, {K::Go, 3, 3, true, 1},
  };
  EXPECT_EQ(Listing(list), expected);
  // The list is the test's own, so the test itself gives the targets back to the finder's builder.
  for (AI_Target* t : list) finder.builder.FreeTarget(*t);
}

TEST_F(TargetListing, MergesThatResearchForbidsAreNeverListed) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens, GameModes::Science);
  SketchBoard(world, {"~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  e0 e0 ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~"});
  // The two soldiers have only each other and water around them. A permitted merge would appear
  // once for each, as in the first listing test, so a lone skip shows that both were left out.
  const std::vector<AI_Target*>& targets = Finder().FindTargets(world.opponent());
  EXPECT_EQ(Listing(targets), (std::vector<Listed>{{K::SkipTurn, -1, -1, true, 0}}));
}

TEST_F(TargetListing, MovesBeyondThisTurnAreNeverListed) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  world.Put(world.opponent(), 0, 2, 3);
  const std::vector<AI_Target*>& targets = Finder().FindTargets(world.opponent());
  // Farther cells were found as later moves, so the listing had something to leave out; without
  // this check the count of nine would prove little.
  EXPECT_FALSE(MapManager::Instance()->pathFinder->Cells(CellAvState::AvForMove_Target).empty());
  ASSERT_EQ(targets.size(), 9u);  // the eight cells around, and the skip
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(targets[i]->kind, K::Go);
    EXPECT_TRUE(targets[i]->isReachablePerTurn);
    EXPECT_EQ(targets[i]->distance, 1);
  }
}

TEST_F(TargetListing, AnOpponentWithoutUnitsOnlySkips) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  world.Put(world.human(), 4, 0, 0);
  // GetTarget lists and picks in one call. The listing stays in targetsTMP, and its size of 1
  // shows that the skip was the only candidate, not merely the winner.
  const AI_Target& chosen = Finder().GetTarget(world.opponent());
  EXPECT_EQ(chosen.kind, K::SkipTurn);
  EXPECT_EQ(Finder().targetsTMP.size(), 1u);
}

TEST_F(TargetListing, TargetsGoBackToThePoolAtTheNextListing) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  world.Put(world.opponent(), 0, 2, 3);
  world.Put(world.opponent(), 0, 0, 5);
  AI_TargetsFinder& finder = Finder();
  const std::size_t listed = finder.FindTargets(world.opponent()).size();
  ASSERT_GT(listed, 10u);
  const std::size_t created = finder.builder.pool.Created();
  // The first listing finds the pool empty and creates one object per target. Repeated listings
  // must leave that number unchanged, which holds only if the previous targets are returned before
  // new ones are taken.
  EXPECT_EQ(created, listed);
  for (int i = 0; i < 3; ++i) finder.FindTargets(world.opponent());
  EXPECT_EQ(finder.builder.pool.Created(), created);
  // A smaller listing reuses pooled targets, reset in every field.
  UnitCommonCommands::SpendCharge(*world.cell(2, 3).place.unit);
  const std::vector<AI_Target*>& fewer = finder.FindTargets(world.opponent());
  EXPECT_LT(fewer.size(), listed);
  EXPECT_EQ(finder.builder.pool.Created(), created);
  // A pooled target is either in the current list or free: with 12 created and 4 listed, 8 would
  // be free.
  EXPECT_EQ(finder.builder.pool.FreeCount(), created - fewer.size());
  // Only the soldier at (0,5) still has its charge, so a reused target that kept its old unit
  // would show here.
  for (std::size_t i = 0; i + 1 < fewer.size(); ++i) EXPECT_EQ(fewer[i]->unit, world.cell(0, 5).place.unit.get());
}

// ---- the pick ----

class TargetPick : public ::testing::Test {
 protected:
  // Makes one target per estimate, in the given order and alike in everything else, so only score
  // and position can affect the pick. They come from the fixture's own builder, apart from the
  // finder's pool.
  std::vector<AI_Target*> Scored(const std::vector<int>& estimates) {
    std::vector<AI_Target*> list;
    for (int e : estimates) list.push_back(&builder.GetAITarget(K::Go, nullptr, nullptr, true, 1, e));
    return list;
  }

  World world;
  AI_Target_Builder builder;
};

TEST_F(TargetPick, UniformAmongTheBestInListOrder) {
  const std::vector<AI_Target*> list = Scored({3, 7, 1, 7, 0, 7});
  AI_TargetsFinder& finder = Finder();
  // The best score, 7, sits at indexes 1, 3 and 5, so draws 0, 1 and 2 must select them in that
  // order.
  for (const auto& [draw, index] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{2, 5}}) {
    engine::Random::Script({draw});
    EXPECT_EQ(&finder.GetRandomTarget(list), list[index]) << draw;
  }
  // One draw over exactly the three tied targets.
  engine::Random::Script({3});
  // A draw of 3 is outside the range 0 to 2 and throws; if a fourth candidate were let in, it
  // would be accepted.
  EXPECT_THROW(finder.GetRandomTarget(list), std::logic_error);
  // The script is static state shared by the whole program, so it is cleared before other tests
  // draw numbers.
  engine::Random::ClearScript();
}

TEST_F(TargetPick, EverySeedPicksOnlyTheBestAndEachOfThemAboutEvenly) {
  const std::vector<AI_Target*> list = Scored({5, -2, 5, 4});
  int first = 0;
  constexpr int kRuns = 2000;
  for (int i = 0; i < kRuns; ++i) {
    const AI_Target* t = &Finder().GetRandomTarget(list);
    ASSERT_TRUE(t == list[0] || t == list[2]);
    first += t == list[0] ? 1 : 0;
  }
  // A fair pick gives about 1000 of 2000 with a standard deviation near 22, so the margin of 200
  // leaves chance almost no way to fail the test, while a pick that favours one side strongly
  // does.
  EXPECT_NEAR(first, kRuns / 2, kRuns / 10);
}

TEST_F(TargetPick, NothingAboveZeroLeavesTheSkipOrAZeroScoredAction) {
  std::vector<AI_Target*> list = Scored({-5, -1, -20});
  // The skip's estimate of 0 beats -5, -1 and -20, so the opponent passes rather than take an
  // action scored below zero.
  list.push_back(&builder.GetAITarget(K::SkipTurn, nullptr, nullptr, true, 0, 0));
  EXPECT_EQ(Finder().GetRandomTarget(list).kind, K::SkipTurn);

  list.push_back(&builder.GetAITarget(K::Go, nullptr, nullptr, true, 1, 0));
  // The skip and the new move now tie at 0. Draw 0 would mean the skip, which comes first in the
  // list, and draw 1 means the move.
  engine::Random::Script({1});
  EXPECT_EQ(&Finder().GetRandomTarget(list), list.back());
  engine::Random::ClearScript();
}

}  // namespace
