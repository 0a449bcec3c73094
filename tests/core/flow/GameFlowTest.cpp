/*
 * Drives battles through the game's singletons and checks the state, the counters and the order of
 * events at battle start and turn end. FinishTurn closes the human's turn and, unless the battle
 * is decided, opens the opponent's, which in these tests waits until world.advance has passed 0.4
 * in all and then closes. The flow log keeps messages and calls such as Save in one sequence, and
 * a mark taken before a step limits the check to what that step adds.
 */
#include <gtest/gtest.h>

#include "core/board/MapGrid.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "tests/support/TestAIManager.h"
#include "tests/support/World.h"

namespace {

using Log = std::vector<std::string>;

// The cast is unchecked and relies on the installed manager being a TestAIManager.
TestAIManager& Opponent() { return *static_cast<TestAIManager*>(IAIManager::Instance()); }
GameManager& Game() { return *GameManager::Instance(); }
PlayerManager& Human() { return *PlayerManager::Instance(); }

TEST(NewBattle, HumanToMoveWithFullEnergyOpponentAtZeroTurnZero) {
  for (GameModes mode : {GameModes::Survival, GameModes::Tactics, GameModes::Tutorial, GameModes::OilCapture}) {
    World world;
    SCOPED_TRACE(static_cast<int>(mode));
    // What a previous battle may have left.
    Game().state = GameStates::AIWin;
    Game().turnsCounter.turn = 7;
    world.opponent().energy.cur = 5;
    std::vector<int> viewUpdates;
    // The counts are taken first because the views may have been updated before; each one must
    // rise, so the start has to refresh the whole board.
    for (CellView* v : world.gridView->cellsList) viewUpdates.push_back(v->updates);

    world.StartBattle(mode);
    EXPECT_EQ(Game().turnsCounter.turn, 0);
    EXPECT_EQ(Game().state, GameStates::PlayerTurn);
    EXPECT_EQ(GameModeManager::Instance()->CurrentMode, mode);
    // Filled with the new mode's threshold (OilCapture adds 5 to it).
    EXPECT_EQ(world.human().energy.cur, world.human().energy.Max());
    EXPECT_TRUE(world.human().energy.IsAvNewUnit());
    EXPECT_EQ(world.opponent().energy.cur, 0);
    // Only the save: no turn start, no interface refresh.
    EXPECT_EQ(world.flow.log, (Log{"Save"}));
    EXPECT_EQ(Opponent().estimatedFor, (std::vector<GameModes>{mode}));
    for (std::size_t i = 0; i < viewUpdates.size(); ++i) EXPECT_GT(world.gridView->cellsList[i]->updates, viewUpdates[i]);
    EXPECT_TRUE(Human().TryBeginTurnEnd());
  }
}

TEST(NewBattle, TakesTheLastBattlesUnitsOffTheBoard) {
  World world;
  world.StartBattle(GameModes::Tactics);
  ASSERT_EQ(world.human().units.units.size(), 5u);
  world.StartBattle(GameModes::Survival);
  EXPECT_EQ(world.human().units.units.size(), 1u);
  EXPECT_TRUE(world.opponent().units.units.empty());
  // Cells are counted as well as the sides' lists: a unit dropped from its side but left standing
  // on a cell would show up here.
  int onBoard = 0;
  for (Cell* c : world.grid().cellsList) onBoard += c->place.HasUnit() ? 1 : 0;
  EXPECT_EQ(onBoard, 1);
}

// What the turn loop looked like at each of its broadcasts.
struct Snapshot {
  std::string message;
  GameStates state;
  int turn;
  // Both flags come from charge.IsSkippedTurn(), which turns true when a unit with spent charge is
  // recharged at its own side's turn end.
  bool humanBaseRecharging;
  bool opponentUnitRecharging;
  int humanEnergy;
  int opponentEnergy;
};

TEST(TurnLoop, BothTurnEndsRunTheirStepsInOrder) {
  World world;
  world.StartBattle(GameModes::Survival);
  Opponent().waveCounter->curValue = 0;  // no wave this turn: the spent opponent skips
  Unit& base = *world.human().units.units[0];
  Unit& enemy = world.Put(world.opponent(), 0, 2, 4);
  // Spent charges and an energy of 0 make the recharge and the income visible in the snapshots.
  UnitCommonCommands::SpendCharge(base);
  UnitCommonCommands::SpendCharge(enemy);
  world.human().energy.cur = 0;

  std::vector<Snapshot> seen;
  const auto snap = [&](std::string message) {
    seen.push_back({std::move(message), Game().state, Game().turnsCounter.turn, base.charge.IsSkippedTurn(),
                    enemy.charge.IsSkippedTurn(), world.human().energy.cur, world.opponent().energy.cur});
  };
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::UPDATE_INTERFACE, [&] { snap("UPDATE_INTERFACE"); });
  subs.Add(MessageKinds::ON_PLAYER_START_TURN,
           [&](Player* p) { snap(p == &world.human() ? "START human" : "START opponent"); });

  const std::size_t mark = world.flow.log.size();
  Human().FinishTurn();
  // The opponent's turn has opened and waits: nothing saved yet.
  EXPECT_EQ(world.flow.Since(mark), (Log{"UPDATE_INTERFACE", "ON_PLAYER_START_TURN opponent"}));
  EXPECT_EQ(Game().state, GameStates::AITurn);
  EXPECT_EQ(Opponent().turnsStarted, 1);
  // A wait of 0.39 is still short of the delay; the next 0.01 completes it.
  world.advance(0.39f);
  EXPECT_EQ(world.flow.log.size(), mark + 2);

  world.advance(0.01f);
  EXPECT_EQ(world.flow.Since(mark), (Log{"UPDATE_INTERFACE", "ON_PLAYER_START_TURN opponent", "UPDATE_INTERFACE",
                                         "UPDATE_INTERFACE", "ON_PLAYER_START_TURN human", "Save"}));
  // One fewer than the six log entries, since the snapshots do not cover Save.
  ASSERT_EQ(seen.size(), 5u);
  // The opponent's opening: the turn counted, the human's units recharged,
  // then its energy income before its turn-start message.
  EXPECT_EQ(seen[0].state, GameStates::AITurn);
  // The turn is counted when the human's turn ends and still reads 1 in the human's next turn, so
  // a full round adds 1 and not 2.
  EXPECT_EQ(seen[0].turn, 1);
  EXPECT_TRUE(seen[0].humanBaseRecharging);
  EXPECT_EQ(seen[0].opponentEnergy, 0);
  EXPECT_EQ(seen[1].message, "START opponent");
  EXPECT_EQ(seen[1].opponentEnergy, 1);
  // The opponent's close: the interface first, then its units recharge.
  EXPECT_EQ(seen[2].state, GameStates::AITurn);
  EXPECT_FALSE(seen[2].opponentUnitRecharging);
  // The human's turn start: state, recharge and income before the messages.
  for (const Snapshot& s : {seen[3], seen[4]}) {
    EXPECT_EQ(s.state, GameStates::PlayerTurn);
    EXPECT_EQ(s.turn, 1);
    EXPECT_TRUE(s.opponentUnitRecharging);
    EXPECT_EQ(s.humanEnergy, 1);
  }
  EXPECT_EQ(seen[4].message, "START human");
}

TEST(TurnLoop, TheCounterCountsHumanTurnsAlsoTheDecidingOne) {
  World world;
  world.StartBattle(GameModes::Tactics, GameModeTypes::OneBattle, DifKinds::Easy);
  world.SpendAll(world.opponent());  // the opponent skips both turns
  for (int i = 0; i < 2; ++i) {
    Human().FinishTurn();
    world.advance(0.4f);
  }
  EXPECT_EQ(Game().turnsCounter.turn, 2);
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
  // With no opponent units left, the next turn end counts from 2 to 3 and then declares the win;
  // turnsStarted stays at 2 because the opponent's turn is not opened.
  world.DestroyAll(world.opponent());
  Human().FinishTurn();
  EXPECT_EQ(Game().turnsCounter.turn, 3);
  EXPECT_EQ(Game().state, GameStates::PlayerWin);
  EXPECT_EQ(Opponent().turnsStarted, 2);
}

TEST(TurnLoop, AWinAtTheHumansTurnStartIsFollowedByTheLaterStepsAndASecondSave) {
  World world;
  world.StartBattle(GameModes::Survival);
  Opponent().waveCounter->curValue = 0;  // no wave this turn: the opponent without units skips
  Human().FinishTurn();
  // A capture completing in the turn start decides the battle there.
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_PLAYER_START_TURN, [&](Player* p) {
    if (p != &world.human()) return;
    // Enough kills for Check to declare the win while the turn start is still running.
    world.human().enemiesCounter.killedEnemiesCount = 15;
    Game().winLoseProcessor->Check();
  });
  const std::size_t mark = world.flow.log.size();
  world.advance(0.4f);
  EXPECT_EQ(Game().state, GameStates::PlayerWin);
  // The first Save belongs to the win, made inside the message; the last comes from the turn
  // start, which carries on to its end after the handler returns.
  EXPECT_EQ(world.flow.Since(mark), (Log{"UPDATE_INTERFACE", "UPDATE_INTERFACE", "ON_PLAYER_START_TURN human",
                                         "AddWin 0", "TrainingMissionWin", "Save", "CloseAllWindows", "Save"}));
}

TEST(TurnLoop, AnOpponentTurnEndThatFindsTheBattleDecidedGoesNoFurther) {
  World world;
  world.StartBattle(GameModes::Tactics);
  Human().FinishTurn();
  // The human loses its units while the opponent's turn is waiting, so the loss is found when that
  // turn closes.
  world.DestroyAll(world.human());
  world.SpendAll(world.opponent());  // the opponent skips
  const std::size_t mark = world.flow.log.size();
  world.advance(0.4f);
  EXPECT_EQ(Game().state, GameStates::AIWin);
  EXPECT_EQ(Game().turnsCounter.turn, 1);
  // One UPDATE_INTERFACE instead of two, no turn-start message and a single Save show that the
  // human's turn does not open.
  EXPECT_EQ(world.flow.Since(mark), (Log{"UPDATE_INTERFACE", "TrainingMissionFail", "Save", "CloseAllWindows"}));
}

}  // namespace
