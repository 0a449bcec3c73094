// The career's first mission played from a fresh data folder through the
// rules' entries, as the player's drops, taps and buttons reach them, with the
// opponent taking its own turns: all eleven steps to the tutorial won.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/RaceManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitOwnerCommands.h"
#include "presentation/tutorial/TutorialManager.h"
#include "progress/career/CareerProcessor.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/World.h"
#include "text/LSM.h"

namespace {

using HK = HumanActionKind;
using LA = LevelActionKinds;

GameStates State() { return GameManager::Instance()->state; }
TutorialStepsProcessor& Steps() { return TutorialManager::Instance()->processor; }
int StepNum() { return Steps().curStep ? Steps().curStep->num : -1; }

class TutorialPlaythrough : public ::testing::Test {
 protected:
  // The career screen's start of its current mission.
  void StartCareerMission() {
    const CareerMission& m = *CareerProcessor::GetCurMission();
    ASSERT_EQ(m.mode, GameModes::Tutorial);
    const RaceDictionary& races = *RaceManager::Instance()->dictionary;
    GameManager::Instance()->StartNewGame(races.GetSRace(m.racePlayer), races.GetSRace(m.raceEnemy), m.diff, m.mode,
                                          GameModeTypes::Career);
    TutorialManager::Instance()->StartTutorial();
    // The map screen's tutorial HUD shows the first task when it appears.
    Steps().ShowCurrentTask();
    Steps().curStep->StartStepAnimation();
  }

  // The first legal action of `kind` that scores lowest by `score`; carried
  // out, then time played until the human may act again.
  bool Act(HK kind, const std::function<int(const HumanAction&)>& score = {}) {
    std::vector<HumanAction> legal = RandomHuman(0).LegalActions();
    std::erase_if(legal, [kind](const HumanAction& a) { return a.kind != kind; });
    if (legal.empty()) return false;
    const HumanAction* best = &legal.front();
    for (const HumanAction& a : legal) {
      if (score && score(a) < score(*best)) best = &a;
    }
    RandomHuman::Carry(*best);
    PlayOn();
    return true;
  }

  // The unit information dialog, opened by a tap and closed again.
  void OpenAndCloseUnitInfo() {
    ASSERT_TRUE(LevelManager::Instance()->IsAvAction(LA::OpenUnitInfo));
    world.engine().bus().Broadcast(MessageKinds::ON_LEVEL_ACTION, LA::OpenUnitInfo);
    if (GameModeManager::Instance()->CurrentMode == GameModes::Tutorial) Steps().ShowCurrentTask();
  }

  void PlayOn() {
    world.advance(0.7f);
    world.AdvanceToHumanTurn(60);
    EXPECT_EQ(BattleHarness::CheckInvariants(), "") << "in step " << StepNum();
  }

  // The tutorial messages shown, each once where it was shown again at once.
  std::vector<std::string> TasksShown() const {
    std::vector<std::string> out;
    for (const std::string& e : world.flow.log) {
      if (e.rfind("Tutorial: ", 0) == 0 && (out.empty() || out.back() != e)) out.push_back(e);
    }
    return out;
  }

  World world{{.seed = 3, .recordFlow = false}};
};

TEST_F(TutorialPlaythrough, TheFirstCareerMissionIsPlayedThroughAllElevenStepsToTheWin) {
  ASSERT_FALSE(TutorialManager::Instance()->IsTrainFinished());
  StartCareerMission();
  ASSERT_EQ(StepNum(), 0);

  ASSERT_TRUE(Act(HK::NewUnit, [](const HumanAction& a) { return DistanceTo(*a.cell, 2, 0); }));
  ASSERT_EQ(StepNum(), 1);
  ASSERT_TRUE(Act(HK::Move));
  ASSERT_EQ(StepNum(), 2);
  OpenAndCloseUnitInfo();
  ASSERT_EQ(StepNum(), 3);
  ASSERT_TRUE(Act(HK::Skip));
  ASSERT_EQ(StepNum(), 4);
  ASSERT_TRUE(Act(HK::Merge));
  ASSERT_EQ(StepNum(), 5);
  ASSERT_TRUE(Act(HK::Attack));
  ASSERT_EQ(StepNum(), 6);
  ASSERT_TRUE(Act(HK::Heal));
  ASSERT_EQ(StepNum(), 7);
  ASSERT_TRUE(Act(HK::Bonus));
  ASSERT_EQ(StepNum(), 8);
  ASSERT_TRUE(Act(HK::Attack));
  ASSERT_EQ(StepNum(), 9);
  // Toward the top half's cell (2, 3), one move a turn.
  for (int turn = 0; turn < 20 && StepNum() == 9; ++turn) {
    ASSERT_TRUE(Act(HK::Move, [](const HumanAction& a) { return DistanceTo(*a.cell, 2, 3); }));
  }
  ASSERT_EQ(StepNum(), 10);
  EXPECT_EQ(UnitOwnerCommands::OpponentSide()->units.units.size(), 3u) << "the enemy received help";
  // Every enemy hunted down: strike where possible, else close in.
  for (int turn = 0; turn < 60 && State() == GameStates::PlayerTurn; ++turn) {
    if (Act(HK::Attack)) continue;
    if (Act(HK::Move, [](const HumanAction& a) { return DistanceToNearestOpponent(*a.cell); })) continue;
    ASSERT_TRUE(Act(HK::Skip));
  }

  EXPECT_TRUE(Steps().IsFinished);
  EXPECT_TRUE(TutorialManager::Instance()->IsTrainFinished());
  EXPECT_EQ(State(), GameStates::PlayerWin);
  std::vector<std::string> expected;
  for (const auto& step : Steps().factory.steps) expected.push_back("Tutorial: " + LSM::S(step->message));
  EXPECT_EQ(TasksShown(), expected);

  // The done flag comes back from the save file in a new run of the game.
  world.Restart(11);
  EXPECT_TRUE(TutorialManager::Instance()->IsTrainFinished());
  EXPECT_NE(CareerProcessor::GetCurMission()->mode, GameModes::Tutorial) << "the career moved on";
}

}  // namespace
