#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

#include "tests/support/BattleHarness.h"
#include "tests/support/World.h"

namespace {

constexpr std::uint64_t kSeeds = 100;

using BattleStarts::LateSurvival;
using BattleStarts::WithoutBonuses;

struct ModeCase {
  const char* name;
  GameModes mode;
  std::function<void(World&)> arrange;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class Battles : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Battles, EndSoundlyInBothOutcomes) {
  const ModeCase& c = GetParam();
  std::map<GameStates, int> ends;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    World world({.seed = seed});
    BattleHarness harness(world);
    const BattleResult r = harness.Run({.mode = c.mode, .seed = seed, .arrange = c.arrange});
    EXPECT_EQ(r.failure, "") << "seed " << seed;
    ++ends[r.end];
  }
  EXPECT_GT(ends[GameStates::PlayerWin], 0);
  EXPECT_GT(ends[GameStates::AIWin], 0);
  EXPECT_EQ(ends[GameStates::PlayerWin] + ends[GameStates::AIWin], static_cast<int>(kSeeds));
}

INSTANTIATE_TEST_SUITE_P(Modes, Battles,
                         ::testing::Values(ModeCase{"Survival", GameModes::Survival, LateSurvival},
                                           ModeCase{"Tactics", GameModes::Tactics, WithoutBonuses}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Battle, TheSameSeedPlaysTheSameBattle) {
  const auto play = [](std::uint64_t seed) {
    World world({.seed = seed});
    BattleHarness harness(world);
    return harness.Run({.mode = GameModes::Tactics, .seed = seed, .arrange = WithoutBonuses});
  };
  for (std::uint64_t seed : {3u, 11u, 42u}) {
    const BattleResult a = play(seed);
    const BattleResult b = play(seed);
    EXPECT_EQ(a.failure, "");
    EXPECT_EQ(a.digest, b.digest) << seed;
    EXPECT_EQ(a.turns, b.turns) << seed;
    EXPECT_EQ(a.end, b.end) << seed;
    EXPECT_NE(a.digest, play(seed + 1).digest) << seed;
  }
}

TEST(Battle, BattlesOneAfterAnotherInOneGameStaySound) {
  World world;
  BattleHarness harness(world);
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    const BattleResult r = harness.Run({.mode = seed % 2 ? GameModes::Tactics : GameModes::Survival,
                                        .seed = seed,
                                        .arrange = seed % 2 ? WithoutBonuses : LateSurvival});
    EXPECT_EQ(r.failure, "") << seed;
  }
}

TEST(Battle, AShortCapFailsWithTheTurn) {
  World world;
  BattleHarness harness(world);
  const BattleResult r = harness.Run({.mode = GameModes::Tactics, .seed = 5, .maxTurns = 2, .arrange = WithoutBonuses});
  EXPECT_EQ(r.failure, "turn 2: no end after 2 turns");
}

// The checks catch what they are there for.
struct Corruption {
  const char* name;
  std::function<void(World&, Unit&, Unit&)> apply;
};

void PrintTo(const Corruption& c, std::ostream* os) { *os << c.name; }

class BrokenBoard : public ::testing::TestWithParam<Corruption> {};

TEST_P(BrokenBoard, IsReported) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  Unit& a = world.Put(world.human(), 1, 1, 1);
  Unit& b = world.Put(world.opponent(), 1, 3, 4);
  EXPECT_EQ(BattleHarness::CheckInvariants(), "");
  GetParam().apply(world, a, b);
  EXPECT_NE(BattleHarness::CheckInvariants(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBoard,
    ::testing::Values(
        Corruption{"TwoUnitsClaimOneCell", [](World&, Unit& a, Unit& b) { a.place.cell = b.place.cell; }},
        Corruption{"AUnitOffTheBoardStillListed",
                   [](World& w, Unit& a, Unit&) {
                     w.cell(1, 1).place.RemUnit();
                     a.place.cell = nullptr;
                   }},
        Corruption{"AUnitOnTheBoardListedByNoSide",
                   [](World& w, Unit&, Unit& b) { w.opponent().units.Del(b); }},
        Corruption{"AUnitWithoutPower", [](World&, Unit& a, Unit&) { a.power.power = 0; }},
        Corruption{"AUnitAboveItsPower", [](World&, Unit& a, Unit&) { a.power.power = 99; }},
        Corruption{"AReservationLeftOver", [](World& w, Unit&, Unit&) { w.cell(0, 0).place.Resevre(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
