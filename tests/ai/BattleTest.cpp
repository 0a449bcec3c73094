/*
 * Plays whole simulated battles through the harness and checks how they end, that the same seed
 * repeats the same battle, and that the invariant check notices a damaged board. Most tests hand
 * the harness a mode and a seed and read the outcome from the BattleResult: end, turns, digest and
 * a failure text that is empty when nothing went wrong. The recorded rounds turn those results
 * into text and compare it with a file for each mode. A World is made before its harness, and the
 * broken board cases skip battles altogether, placing two units and spoiling one detail.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/flow/GameManager.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/World.h"

namespace {

constexpr std::uint64_t kSeeds = 100;
constexpr int kTurnCap = 1000;

// Recognises the turn cap by the exact failure text, "turn 1000: no end after 1000 turns". It fits
// just those runs whose maxTurns is kTurnCap, and a change to the harness's wording would turn
// each capped battle into a failure.
bool IsCapped(const BattleResult& r) {
  return r.failure == "turn " + std::to_string(kTurnCap) + ": no end after " + std::to_string(kTurnCap) + " turns";
}

// Blanks the cap's message, since stalemates are counted separately, and passes on whatever else
// went wrong.
std::string FailureBesidesTheCap(const BattleResult& r) { return IsCapped(r) ? "" : r.failure; }

// Battles the opponent's own rules leave undecided for good: its best
// target stays one it can never reach (an immobile base after a far bonus or
// town, an attack whose way is blocked), so it never acts again, while the
// random human cannot win on its own. A few in a hundred, in any mode.
constexpr int kStalematesAtMost = 3;

struct ModeCase {
  const char* name;
  GameModes mode;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class Battles : public ::testing::TestWithParam<ModeCase> {};

TEST_P(Battles, EndSoundlyInBothOutcomes) {
  const ModeCase& c = GetParam();
  std::map<GameStates, int> ends;
  int capped = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    // World and harness are built anew for each seed, so a failing seed can be replayed alone with
    // the same start.
    World world({.seed = seed});
    BattleHarness harness(world);
    const BattleResult r = harness.Run({.mode = c.mode, .seed = seed, .maxTurns = kTurnCap, .arrange = {}});
    EXPECT_EQ(FailureBesidesTheCap(r), "") << "seed " << seed;
    capped += IsCapped(r);
    // A capped battle is counted here too, under whatever state it stopped in.
    ++ends[r.end];
  }
  EXPECT_GT(ends[GameStates::PlayerWin], 0);
  EXPECT_GT(ends[GameStates::AIWin], 0);
  EXPECT_LE(capped, kStalematesAtMost);
  // Every battle that was not capped must have a winner: with 2 capped, the wins of both sides
  // must add up to 98. A battle that stops in some third state breaks the sum.
  EXPECT_EQ(ends[GameStates::PlayerWin] + ends[GameStates::AIWin], static_cast<int>(kSeeds) - capped);
}

// Shared by both suites below. The names are also part of the record files' names, so renaming
// "Towns" makes the round look for another file.
const auto kModeCases = ::testing::Values(ModeCase{"Survival", GameModes::Survival},
                                          ModeCase{"OilCapture", GameModes::OilCapture},
                                          ModeCase{"Tactics", GameModes::Tactics},
                                          ModeCase{"Towns", GameModes::Towns},
                                          ModeCase{"Science", GameModes::Science});
const auto kModeName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Modes, Battles, kModeCases, kModeName);

// The benchmark's battles end exactly as recorded: the same end, turns,
// frames, simulated time and board after every half-turn. Work meant to make
// battles faster changes none of these; a change that means to alter how a
// battle plays rewrites the record:
//   ORVANTA_UPDATE_GOLDEN=1 build/test/tests/ai_tests --gtest_filter='*BattleRound*'
std::string Describe(const std::vector<BattleResult>& round) {
  std::ostringstream out;
  for (const BattleResult& r : round) {
    // The end is written as its enum number, so reordering GameStates changes the records even
    // when play does not.
    out << "seed " << r.seed << " end " << static_cast<int>(r.end) << " turns " << r.turns << " frames " << r.frames
        << " micros " << r.micros << " digest " << std::hex << r.digest << std::dec;
    if (!r.failure.empty()) out << " failed at " << r.failure;
    out << '\n';
  }
  return out.str();
}

std::string FirstDifference(const std::string& expected, const std::string& found) {
  std::istringstream a(expected);
  std::istringstream b(found);
  std::string la;
  std::string lb;
  while (true) {
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return {};
    // Also taken when one text has run out, so an extra or missing battle is reported like a
    // changed one.
    if (!moreA || !moreB || la != lb) return "recorded \"" + la + "\", played \"" + lb + "\"";
  }
}

class BattleRound : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BattleRound, EndsAsRecorded) {
  World world;
  BattleHarness harness(world);
  const std::string played = Describe(harness.RunRound(GetParam().mode));
  const std::filesystem::path record =
      std::filesystem::path(ORVANTA_AI_GOLDEN_DIR) / ("round-" + std::string(GetParam().name) + ".txt");
  // After an update the test goes on and reads back what it has just written, so the comparison
  // then checks the writing and not the play.
  if (const char* update = std::getenv("ORVANTA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(record) << played;
  }
  std::ifstream in(record);
  ASSERT_TRUE(in) << "no record " << record << " (ORVANTA_UPDATE_GOLDEN=1 writes it)";
  std::stringstream recorded;
  recorded << in.rdbuf();
  EXPECT_EQ(FirstDifference(recorded.str(), played), "") << record;
}

INSTANTIATE_TEST_SUITE_P(Modes, BattleRound, kModeCases, kModeName);

const GameModes kModes[] = {GameModes::Survival, GameModes::OilCapture, GameModes::Tactics, GameModes::Towns,
                            GameModes::Science};

TEST(Battle, TheSameSeedPlaysTheSameBattle) {
  // Each call builds its own World, so two equal results cannot come from state left behind by the
  // earlier battle.
  const auto play = [](GameModes mode, std::uint64_t seed) {
    World world({.seed = seed});
    BattleHarness harness(world);
    return harness.Run({.mode = mode, .seed = seed, .arrange = {}});
  };
  for (GameModes mode : kModes) {
    for (std::uint64_t seed : {3u, 11u, 42u}) {
      const BattleResult a = play(mode, seed);
      const BattleResult b = play(mode, seed);
      EXPECT_EQ(a.digest, b.digest) << static_cast<int>(mode) << " " << seed;
      EXPECT_EQ(a.turns, b.turns) << static_cast<int>(mode) << " " << seed;
      EXPECT_EQ(a.end, b.end) << static_cast<int>(mode) << " " << seed;
      // The neighbouring seed must give another digest; without this, a digest that ignored the
      // seed would pass the equalities above.
      EXPECT_NE(a.digest, play(mode, seed + 1).digest) << static_cast<int>(mode) << " " << seed;
    }
  }
}

// One World and one harness serve all ten battles, so anything a battle leaves behind meets the
// next one.
TEST(Battle, BattlesOneAfterAnotherInOneGameStaySound) {
  World world;
  BattleHarness harness(world);
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    // The remainder picks the mode: seed 1 plays OilCapture, seed 4 Science, seed 5 Survival. Ten
    // seeds play each of the five modes twice, and neighbouring battles differ in mode.
    const GameModes mode = kModes[seed % std::size(kModes)];
    const BattleResult r = harness.Run({.mode = mode, .seed = seed, .maxTurns = kTurnCap, .arrange = {}});
    EXPECT_EQ(FailureBesidesTheCap(r), "") << seed;
  }
}

// Science battles the opponent wins inside the human's turn: it learned its
// winning science at the start of that turn, and the check after the citizen
// the human's new unit costs leaves a town finds it.
TEST(Battle, AScienceBattleDecidedInsideTheHumansTurnEndsSoundly) {
  // Each pair of difficulty and seed is chosen for how its battle plays out, so a change to play
  // can move the ending elsewhere and call for other seeds.
  const struct {
    DifKinds dif;
    std::uint64_t seed;
  } cases[] = {{DifKinds::Hard, 120047}, {DifKinds::Norm, 110125}, {DifKinds::Norm, 110176}, {DifKinds::Easy, 100547}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    World world({.seed = c.seed});
    BattleHarness harness(world);
    const BattleResult r = harness.Run({.mode = GameModes::Science, .seed = c.seed, .dif = c.dif, .arrange = {}});
    EXPECT_EQ(r.failure, "");
    EXPECT_EQ(r.end, GameStates::AIWin);
    // The game's own counter must stand one below the harness's count, which shows that the battle
    // ended before the turn was completed.
    EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, r.turns - 1) << "decided before the turn's end";
    EXPECT_TRUE(world.opponent().scienceCollection.Contains(ScienceKinds::Win));
  }
}

TEST(Battle, AShortCapFailsWithTheTurn) {
  World world;
  BattleHarness harness(world);
  const BattleResult r = harness.Run({.mode = GameModes::Tactics, .seed = 5, .maxTurns = 2, .arrange = {}});
  // Pins the wording that IsCapped compares against, here with a cap of 2.
  EXPECT_EQ(r.failure, "turn 2: no end after 2 turns");
}

// The checks catch what they are there for.
struct Corruption {
  const char* name;
  // Receives the world, the human's unit and the opponent's unit, and spoils one thing.
  std::function<void(World&, Unit&, Unit&)> apply;
};

void PrintTo(const Corruption& c, std::ostream* os) { *os << c.name; }

class BrokenBoard : public ::testing::TestWithParam<Corruption> {};

TEST_P(BrokenBoard, IsReported) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  Unit& a = world.Put(world.human(), 1, 1, 1);
  Unit& b = world.Put(world.opponent(), 1, 3, 4);
  // The untouched board must pass first; otherwise the complaint below could have a cause other
  // than the corruption.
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
                     // The cell and the unit both let go of each other, so the side's list is the
                     // one place that still holds the unit.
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
