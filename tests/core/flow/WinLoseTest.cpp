/*
 * Checks how a battle is decided and reported. The result is examined when a side's turn finishes
 * or when Check is called, and capitulation goes through ProcessFail. A decision sets the game
 * state and writes the win or loss steps to the flow log at once, and the finish screen follows
 * half a second later. The tests compare the log from a mark onwards, so the order of the steps
 * counts as well as their presence.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ai/targets/AIManager.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "tests/support/World.h"

namespace {

using Log = std::vector<std::string>;

GameManager& Game() { return *GameManager::Instance(); }
WinLoseProcessor& Processor() { return *Game().winLoseProcessor; }

// The steps of a decision outside the career, in the order they must be logged. A loss has no
// AddWin entry.
const Log kWin{"AddWin 0", "TrainingMissionWin", "Save", "CloseAllWindows"};
const Log kLoss{"TrainingMissionFail", "Save", "CloseAllWindows"};

struct Case {
  const char* name;
  GameModes mode;
  // Arranges the result during the human's turn, or during the opponent's.
  bool duringOpponentsTurn;
  std::function<void(World&)> arrange;
  GameStates result;
};

// Global because FlowPorts::tutorial holds a plain pointer to it and the tutorial case sets it
// without a capture. It is reset before each case.
ScriptedTutorial gTutorial;

const Case kCases[] = {
    {"survival won by kills", GameModes::Survival, false,
     [](World& w) { w.human().enemiesCounter.killedEnemiesCount = 15; }, GameStates::PlayerWin},
    {"survival lost with the base", GameModes::Survival, true,
     [](World& w) {
       w.DestroyAll(w.human());
       AIManager::Instance()->waveCounter->curValue = 0;  // no wave: the opponent without units skips
     },
     GameStates::AIWin},
    {"tactics won", GameModes::Tactics, false, [](World& w) { w.DestroyAll(w.opponent()); }, GameStates::PlayerWin},
    {"tactics lost", GameModes::Tactics, true,
     [](World& w) {
       w.DestroyAll(w.human());
       w.SpendAll(w.opponent());  // the opponent skips
     },
     GameStates::AIWin},
    {"tutorial won", GameModes::Tutorial, false, [](World&) { gTutorial.finished = true; }, GameStates::PlayerWin},
};

// Goes through the ways these modes end. The result must be there as soon as the deciding turn
// finishes, while the finish screen must appear at 0.5 s and not again later.
TEST(WinLose, EachSimpleModeEndsWithOneFinishMessageHalfASecondLater) {
  for (const Case& c : kCases) {
    World world;
    gTutorial = {};
    FlowPorts::tutorial = &gTutorial;
    world.StartBattle(c.mode);
    SCOPED_TRACE(c.name);
    std::size_t mark = world.flow.log.size();
    if (c.duringOpponentsTurn) {
      // The human's turn ends before the result is arranged, so the check at that point finds
      // nothing decided. The loss is then found when the opponent finishes, 0.4 s later.
      PlayerManager::Instance()->FinishTurn();
      c.arrange(world);
      // The extra 1 skips an entry that has not been logged yet at this point.
      mark = world.flow.log.size() + 1;  // after the opponent's closing UPDATE_INTERFACE
      world.advance(0.4f);
    } else {
      c.arrange(world);
      PlayerManager::Instance()->FinishTurn();
    }
    EXPECT_EQ(Game().state, c.result);
    Log expected = c.result == GameStates::PlayerWin ? kWin : kLoss;
    EXPECT_EQ(world.flow.Since(mark), expected);

    // Stops at 0.49 s and then at 0.5 s after the decision, to hold the delay from both sides.
    world.advance(0.49f);
    EXPECT_EQ(world.flow.Count("OPEN_FINISH_SCREEN"), 0);
    world.advance(0.01f);
    // Dialogs that the steps after the decision opened are closed again.
    expected.insert(expected.end(), {"CloseAllWindows", "OPEN_FINISH_SCREEN"});
    EXPECT_EQ(world.flow.Since(mark), expected);
    world.advance(3.0f);
    EXPECT_EQ(world.flow.Count("OPEN_FINISH_SCREEN"), 1);
  }
}

// The kill count that wins Survival is reached while the human has also lost every unit, so both
// results apply and the win has to be looked at first.
TEST(WinLose, WhenBothSidesHaveWonTheHumanWins) {
  World world;
  world.StartBattle(GameModes::Survival);
  world.human().enemiesCounter.killedEnemiesCount = 15;
  world.DestroyAll(world.human());
  Processor().Check();
  EXPECT_EQ(Game().state, GameStates::PlayerWin);
}

// After the win the losing condition is made true too, and the result is asked for along three
// paths: Check, the end of the opponent's turn and the end of the human's. An unchanged log shows
// that nothing is credited or saved twice.
TEST(WinLose, ADecidedBattleIsNeverDecidedAgain) {
  World world;
  world.StartBattle(GameModes::Tactics);
  world.DestroyAll(world.opponent());
  Processor().Check();
  ASSERT_EQ(Game().state, GameStates::PlayerWin);
  const std::size_t mark = world.flow.log.size();
  world.DestroyAll(world.human());
  Processor().Check();
  Game().OnFinishAITurn();
  PlayerManager::Instance()->FinishTurn();
  EXPECT_EQ(Game().state, GameStates::PlayerWin);
  EXPECT_EQ(world.flow.log.size(), mark);
  world.advance(3.0f);
  EXPECT_EQ(world.flow.Count("OPEN_FINISH_SCREEN"), 1);
}

TEST(WinLose, ACareerBattleReportsItsMissionAndCreditsTheWin) {
  for (bool won : {true, false}) {
    World world;
    // The mission number is set before the battle and has to come back in the logged entry, 41 for
    // the win and 12 for the loss.
    world.flow.curMission = won ? 41 : 12;
    world.StartBattle(GameModes::Tactics, GameModeTypes::Career, DifKinds::Norm, RaceKinds::Robots, RaceKinds::Cosmo);
    world.DestroyAll(won ? world.opponent() : world.human());
    // Marked after the units are destroyed, so that the comparison holds just what Check itself
    // logs.
    const std::size_t mark = world.flow.log.size();
    Processor().Check();
    EXPECT_EQ(world.flow.Since(mark), won ? (Log{"AddWin 3", "CareerMissionWin 41", "OnMissionWin", "Save",
                                                 "CloseAllWindows"})
                                          : (Log{"CareerMissionFail 12", "Save", "CloseAllWindows"}));
  }
}

TEST(WinLose, CapitulationIsALossWhateverTheTurn) {
  for (GameModes mode : {GameModes::Tutorial, GameModes::Survival}) {
    for (bool opponentsTurn : {false, true}) {
      World world;
      world.StartBattle(mode);
      // Ending the turn leaves an opponent's turn in progress, whose later steps must not disturb
      // the loss.
      if (opponentsTurn) PlayerManager::Instance()->FinishTurn();
      // The main menu's confirmed capitulation.
      Game().state = GameStates::NoGame;
      const std::size_t mark = world.flow.log.size();
      Processor().ProcessFail();
      EXPECT_EQ(Game().state, GameStates::AIWin);
      EXPECT_EQ(world.flow.Since(mark), kLoss);
      // Three seconds outlast both the opponent's pending turn and the half second before the
      // finish screen.
      world.advance(3.0f);
      EXPECT_EQ(world.flow.Count("OPEN_FINISH_SCREEN"), 1);
      EXPECT_EQ(Game().state, GameStates::AIWin);  // the pending opponent turn changed nothing
    }
  }
}

}  // namespace
