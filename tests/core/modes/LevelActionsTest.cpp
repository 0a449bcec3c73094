/*
 * Checks who decides whether a level action may run, and where a reported action goes. IsAvAction
 * asks the gate that the mode setup installed: in Survival the turn state decides, in the tutorial
 * the current step does. Reports take another path, as ON_LEVEL_ACTION messages on the bus, and
 * end in closed windows or in the tutorial's own processing. The tests steer both through shared
 * state: GameManager's state field and the FlowPorts::tutorial pointer.
 */
#include <gtest/gtest.h>

#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/messages/MessageKinds.h"
#include "tests/support/World.h"

namespace {

using K = LevelActionKinds;

const GameStates kStates[] = {GameStates::NoGame, GameStates::PlayerTurn, GameStates::AITurn, GameStates::PlayerWin,
                              GameStates::AIWin};
const K kGated[] = {K::CreateNewUnit, K::SkipTurn, K::Move,         K::Merge,
                    K::Attack,        K::Heal,     K::TakeBonus,    K::OpenUnitInfo,
                    K::ShowMessageHasNoPower};

TEST(LevelActions, OutsideTheTutorialEveryActionPassesExactlyDuringTheHumansTurn) {
  World world;
  GameModeManager::Instance()->Setup(GameModes::Survival, GameModeTypes::OneBattle);
  for (GameStates state : kStates) {
    GameManager::Instance()->state = state;
    for (K kind : kGated) {
      // Five states times nine actions make 45 checks, and only the nine under PlayerTurn may
      // pass.
      EXPECT_EQ(LevelManager::Instance()->IsAvAction(kind), state == GameStates::PlayerTurn)
          << static_cast<int>(state) << " " << static_cast<int>(kind);
    }
  }
}

TEST(LevelActions, InTheTutorialTheCurrentStepDecidesWhateverTheState) {
  World world;
  GameModeManager::Instance()->Setup(GameModes::Tutorial, GameModeTypes::Career);
  LevelManager& level = *LevelManager::Instance();
  GameManager::Instance()->state = GameStates::PlayerTurn;
  EXPECT_FALSE(level.IsAvAction(K::Move));  // no tutorial installed

  ScriptedTutorial tutorial;
  tutorial.allowed = {K::Move};
  FlowPorts::tutorial = &tutorial;
  EXPECT_FALSE(level.IsAvAction(K::Move));  // before the first step
  tutorial.hasStep = true;
  // The answers must not change with the state: Move passes even in NoGame, because the step
  // allows it, and Attack is refused even in PlayerTurn.
  for (GameStates state : kStates) {
    GameManager::Instance()->state = state;
    EXPECT_TRUE(level.IsAvAction(K::Move)) << static_cast<int>(state);
    EXPECT_FALSE(level.IsAvAction(K::Attack)) << static_cast<int>(state);
  }
}

TEST(LevelActions, ReportsCloseTheDialogsOrReachTheTutorial) {
  World world;
  auto& bus = world.engine().bus();
  bus.Broadcast(MessageKinds::ON_LEVEL_ACTION, K::Move);  // no battle yet: nothing happens
  EXPECT_EQ(world.flow.Count("CloseAllWindows"), 0);

  GameModeManager::Instance()->Setup(GameModes::Survival, GameModeTypes::OneBattle);
  bus.Broadcast(MessageKinds::ON_LEVEL_ACTION, K::Attack);
  // The count adds up over the whole test. Staying at 1 to the end shows that neither OpenUnitInfo
  // nor the tutorial's SkipTurn closed anything.
  EXPECT_EQ(world.flow.Count("CloseAllWindows"), 1);
  // The unit information reports its own closing: any dialog still open was
  // opened after it and stays.
  bus.Broadcast(MessageKinds::ON_LEVEL_ACTION, K::OpenUnitInfo);
  EXPECT_EQ(world.flow.Count("CloseAllWindows"), 1);

  ScriptedTutorial tutorial;
  FlowPorts::tutorial = &tutorial;
  GameModeManager::Instance()->Setup(GameModes::Tutorial, GameModeTypes::Career);
  bus.Broadcast(MessageKinds::ON_LEVEL_ACTION, K::SkipTurn);
  EXPECT_EQ(tutorial.processed, (std::vector<K>{K::SkipTurn}));
  EXPECT_EQ(world.flow.Count("CloseAllWindows"), 1);
}

}  // namespace
