// The benchmark's battles end exactly as recorded: the same end, turns,
// frames, simulated time and board after every half-turn. Work meant to make
// battles faster changes none of these; a change that means to alter how a
// battle plays rewrites the record:
//   ORVANTA_UPDATE_GOLDEN=1 build/test/tests/ai_tests --gtest_filter='*BattleRound*'
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/BattleHarness.h"
#include "tests/support/World.h"

namespace {

struct ModeCase {
  const char* name;
  GameModes mode;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by its name
// instead of a dump of its bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// One line a battle.
std::string Describe(const std::vector<BattleResult>& round) {
  std::ostringstream out;
  for (const BattleResult& r : round) {
    // The hex base sticks to the stream, so it is set back to decimal after the digest; otherwise
    // the next battle's seed 10 would be written as "a".
    out << "seed " << r.seed << " end " << static_cast<int>(r.end) << " turns " << r.turns << " frames " << r.frames
        << " micros " << r.micros << " digest " << std::hex << r.digest << std::dec;
    if (!r.failure.empty()) out << " failed at " << r.failure;
    out << '\n';
  }
  return out.str();
}

// Walks both texts line by line and returns the first pair that differs, or an empty string when
// both run out together. A text that merely stops early counts as different too.
std::string FirstDifference(const std::string& expected, const std::string& found) {
  std::istringstream a(expected);
  std::istringstream b(found);
  std::string la;
  std::string lb;
  while (true) {
    // Both sides are read before either is tested, which keeps the two streams on the same line
    // number.
    const bool moreA = static_cast<bool>(std::getline(a, la));
    const bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) return {};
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
  // Just the exact value "1" rewrites the record. The temporary stream is flushed and closed at
  // the end of its statement, so the read below finds the whole new text.
  if (const char* update = std::getenv("ORVANTA_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(record) << played;
  }
  std::ifstream in(record);
  ASSERT_TRUE(in) << "no record " << record << " (ORVANTA_UPDATE_GOLDEN=1 writes it)";
  std::stringstream recorded;
  // An empty record leaves this stream's text empty, and the first played line is then reported as
  // the difference.
  recorded << in.rdbuf();
  EXPECT_EQ(FirstDifference(recorded.str(), played), "") << record;
}

INSTANTIATE_TEST_SUITE_P(Modes, BattleRound,
                         ::testing::Values(ModeCase{"Survival", GameModes::Survival},
                                           ModeCase{"OilCapture", GameModes::OilCapture},
                                           ModeCase{"Tactics", GameModes::Tactics},
                                           ModeCase{"Towns", GameModes::Towns},
                                           ModeCase{"Science", GameModes::Science}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
