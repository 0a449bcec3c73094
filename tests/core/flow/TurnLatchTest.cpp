/*
 * Checks that the human's turn allows one action and ends once. TryBeginTurnEnd claims the turn,
 * FinishTurnAfter schedules its end and FinishTurn ends it at once, whereupon the opponent plays
 * and hands the turn back. The claim is released when the next human turn or a new battle begins.
 * Advancing the clock shows that an end still scheduled has no effect on a later turn or battle.
 */
#include <gtest/gtest.h>

#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/units/UnitCommonCommands.h"
#include "tests/support/TestAIManager.h"
#include "tests/support/World.h"

namespace {

constexpr float kStepDelay = 0.6f;

// These look up the current singletons on each call, since every World brings its own. The cast
// relies on World having installed a TestAIManager.
TestAIManager& Opponent() { return *static_cast<TestAIManager*>(IAIManager::Instance()); }
GameManager& Game() { return *GameManager::Instance(); }
PlayerManager& Human() { return *PlayerManager::Instance(); }

TEST(TurnLatch, OneActionPerHumanTurnUntilTheNextHumanTurn) {
  World world;
  world.StartBattle(GameModes::Survival);
  Opponent().waveCounter->curValue = 0;  // no wave this turn: the opponent without units skips
  EXPECT_FALSE(Human().IsTurnEnding());
  ASSERT_TRUE(Human().TryBeginTurnEnd());  // an attack: the turn ends after its animation
  Human().FinishTurnAfter(kStepDelay);
  EXPECT_TRUE(Human().IsTurnEnding());

  world.advance(kStepDelay - 0.01f);
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
  EXPECT_FALSE(Human().TryBeginTurnEnd());  // a second drop meanwhile is refused
  world.advance(0.01f);
  EXPECT_EQ(Game().state, GameStates::AITurn);
  EXPECT_FALSE(Human().TryBeginTurnEnd());

  // The opponent's skip takes 0.4 s. Once it is over the claim is free again, and the full round
  // has been counted as one turn.
  world.advance(0.4f);
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
  EXPECT_FALSE(Human().IsTurnEnding());
  EXPECT_TRUE(Human().TryBeginTurnEnd());
  EXPECT_EQ(Game().turnsCounter.turn, 1);
  EXPECT_EQ(Opponent().turnsStarted, 1);
}

TEST(TurnLatch, NoActionOutsideTheHumansTurn) {
  for (GameStates state : {GameStates::NoGame, GameStates::AITurn, GameStates::PlayerWin, GameStates::AIWin}) {
    World world;
    world.StartBattle(GameModes::Survival);
    Game().state = state;
    EXPECT_FALSE(Human().TryBeginTurnEnd()) << static_cast<int>(state);
    // Ending the turn directly must be ignored in these states as well, not just the attempt to
    // claim it.
    Human().FinishTurn();
    EXPECT_EQ(Opponent().turnsStarted, 0);
    EXPECT_EQ(Game().turnsCounter.turn, 0);
  }
}

TEST(TurnLatch, TheTurnEndsOnceHoweverOftenItIsAskedTo) {
  World world;
  world.StartBattle(GameModes::Survival);
  Unit& base = *world.human().units.units[0];
  // A spent charge needs more than one turn's recharge, so the base shows whether the end of the
  // turn was processed once or repeatedly.
  UnitCommonCommands::SpendCharge(base);
  Human().FinishTurnAfter(kStepDelay);
  Human().FinishTurn();
  Human().FinishTurn();
  EXPECT_EQ(Opponent().turnsStarted, 1);
  EXPECT_FALSE(base.charge.IsCharged());  // recharged one step, not two
  EXPECT_TRUE(base.charge.IsSkippedTurn());

  // The opponent is done at 0.4 s; the end still pending from the turn before
  // must not end the new human turn at 0.6 s.
  world.advance(2.0f);
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
  EXPECT_EQ(Game().turnsCounter.turn, 1);
  EXPECT_EQ(Opponent().turnsStarted, 1);
}

TEST(TurnLatch, APendingTurnEndDoesNotLandInALaterBattle) {
  World world;
  world.StartBattle(GameModes::Survival);
  ASSERT_TRUE(Human().TryBeginTurnEnd());
  Human().FinishTurnAfter(kStepDelay);
  // The old battle's end is due 0.3 s after the new one starts, well within the one second
  // advanced below.
  world.advance(0.3f);
  world.StartBattle(GameModes::Tactics);
  world.advance(1.0f);
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
  EXPECT_EQ(Game().turnsCounter.turn, 0);
  EXPECT_EQ(Opponent().turnsStarted, 0);
  EXPECT_TRUE(Human().TryBeginTurnEnd());
}

TEST(TurnLatch, APendingTurnEndAfterACapitulationDoesNothing) {
  World world;
  world.StartBattle(GameModes::Survival);
  ASSERT_TRUE(Human().TryBeginTurnEnd());
  Human().FinishTurnAfter(kStepDelay);
  // A capitulation leaves the battle state first and then records the loss, with the turn's end
  // still scheduled.
  Game().state = GameStates::NoGame;
  Game().winLoseProcessor->ProcessFail();
  world.advance(1.0f);
  EXPECT_EQ(Game().state, GameStates::AIWin);
  EXPECT_EQ(Game().turnsCounter.turn, 0);
  EXPECT_EQ(Opponent().turnsStarted, 0);
}

}  // namespace
