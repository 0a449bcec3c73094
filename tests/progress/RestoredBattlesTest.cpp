/*
 * Plays battles through the harness with its restore check switched on and expects it to report no
 * failure. One suite plays five modes with six seeds each until a side wins. The other gives the
 * three site modes eight turns, where reaching the limit is a valid result. World and harness get
 * the same seed, and each battle has a new World.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>

#include "tests/support/BattleHarness.h"
#include "tests/support/World.h"

namespace {

struct ModeCase {
  const char* name;
  GameModes mode;
  // Handed to the harness as its arrange option; the rows below leave it empty.
  std::function<void(World&)> arrange;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class RestoredBattles : public ::testing::TestWithParam<ModeCase> {};

// Every opponent turn the game restarts from its file and plays on there.
TEST_P(RestoredBattles, RestartFromEverySaveAndStillEnd) {
  const ModeCase& c = GetParam();
  std::map<GameStates, int> ends;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    World world({.seed = seed, .recordFlow = false});
    BattleHarness harness(world);
    const BattleResult r = harness.Run({.mode = c.mode, .seed = seed, .arrange = c.arrange, .checkRestore = true});
    EXPECT_EQ(r.failure, "") << "seed " << seed;
    ++ends[r.end];
  }
  // Indexing the map gives 0 for an end that never came up. A sum of 6 means that each of the six
  // battles ended in a win or a loss and none in another state.
  EXPECT_EQ(ends[GameStates::PlayerWin] + ends[GameStates::AIWin], 6);
}

INSTANTIATE_TEST_SUITE_P(Modes, RestoredBattles,
                         ::testing::Values(ModeCase{"Survival", GameModes::Survival, {}},
                                           ModeCase{"OilCapture", GameModes::OilCapture, {}},
                                           ModeCase{"Tactics", GameModes::Tactics, {}},
                                           ModeCase{"Towns", GameModes::Towns, {}},
                                           ModeCase{"Science", GameModes::Science, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The site modes end only once their opponent scores its sites: a few turns.
TEST(RestoredSiteBattles, PlayAFewTurnsRestartingFromEverySave) {
  for (GameModes mode : {GameModes::OilCapture, GameModes::Towns, GameModes::Science}) {
    int capped = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      World world({.seed = seed, .recordFlow = false});
      BattleHarness harness(world);
      const BattleResult r =
          harness.Run({.mode = mode, .seed = seed, .maxTurns = 8, .arrange = {}, .checkRestore = true});
      // A battle cut off by the limit is still in the player's turn; one that ended earlier is
      // not.
      const bool running = r.end == GameStates::PlayerTurn;
      capped += running;
      // The harness reports the limit as a failure text, so that exact text is expected for a
      // capped battle and an empty one otherwise. The 8 in it must match maxTurns.
      EXPECT_EQ(r.failure, running ? "turn 8: no end after 8 turns" : "") << static_cast<int>(mode) << " seed " << seed;
    }
    // At least one seed per mode must last the full eight turns, or the mode would have been tried
    // on short battles alone.
    EXPECT_GT(capped, 0) << static_cast<int>(mode);
  }
}

}  // namespace
