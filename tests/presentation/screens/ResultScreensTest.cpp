// The result screens: the single battle's score for its mode, its buttons
// after 2 s and its way out; the career's experience with its gain, the
// promotion and the unlocked race, and trying a lost mission again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/EventsCheckManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "presentation/assets/AssetsManager.h"
#include "presentation/pools/PrefabUnitView.h"
#include "presentation/screens/finish/FinishScreen.h"
#include "presentation/screens/finishcareer/FinishScreenCareer.h"
#include "presentation/screens/mainmenu/MainMenuScreen.h"
#include "presentation/tutorial/TutorialManager.h"
#include "tests/presentation/screens/MenusFixture.h"

namespace {

using K = DialogScreenKinds;

// Opens the two result screens in a test world and reads back the objects, texts and bars that
// their prefabs show. Decided starts a battle and then forces its outcome, so no turn has to be
// played, and the screen is opened after that. Piece and ShownPieces look through the component
// list of the career result, whose pieces are switched on and off to suit the outcome. The last
// test takes no such shortcut and reaches the career result by giving up a tutorial mission.
class ResultScreensTest : public MenusFixture {
 protected:
  FinishScreen& finish() { return Screen<FinishScreen>(K::Finish); }
  FinishScreenCareer& careerResult() { return Screen<FinishScreenCareer>(K::FinishScreenCareer); }
  std::string TextOf(const DialogScreen& s, const char* name) {
    return Shown(s, name).GetComponent<engine::UIText>()->text();
  }
  // A battle of `mode` just decided.
  void Decided(GameModes mode, GameStates result, GameModeTypes type = GameModeTypes::OneBattle) {
    // The start comes first and the outcome is written over whatever state it leaves, so the
    // screen opened next finds the battle decided.
    world.StartBattle(mode, type);
    GameManager::Instance()->state = result;
  }
  // Where the fill of `bar` stands for cur of max.
  static float At(const ProgressBarViewNoAnimHor& bar, int cur, int max) {
    // Computed from the bar's own maxLeft, so the tests pin the cur and max pairs and not
    // positions in the layout.
    return IProgressBarView::FillCoord(bar.maxLeft, cur, max);
  }
  template <class C>
  C& Piece() {
    // Picks the first component of type C, shown or hidden, so a piece can still be read after the
    // screen has closed.
    for (IFinishScreenComp* c : careerResult().prefab->comps) {
      if (auto* piece = dynamic_cast<C*>(c)) return *piece;
    }
    // Throwing makes a missing piece fail the test at once, where a null result would be
    // dereferenced by the callers.
    throw std::logic_error("no such piece");
  }
  // Names come out in the order of comps, so comparing with a literal list checks the order as
  // well as the set.
  std::vector<std::string> ShownPieces() {
    std::vector<std::string> out;
    for (IFinishScreenComp* c : careerResult().prefab->comps) {
      if (c->gameObject().activeSelf()) out.push_back(c->gameObject().name);
    }
    return out;
  }
  // The key is followed by one frame of 1/60 s, in which the open screen can react to it.
  void PressBack() {
    world.engine().input().BackKey();
    world.advance(1.0f / 60);
  }
};

// Six modes share five views: Survival and Tactics both show the kill count. Exactly one view may
// be active for a mode, so a view left on by the previous case fails the next one.
TEST_F(ResultScreensTest, TheSingleBattleScoreFollowsTheMode) {
  const struct {
    GameModes mode;
    const char* view;
  } cases[] = {{GameModes::Survival, "Survival"},     {GameModes::Tactics, "Survival"},
               {GameModes::OilCapture, "OilCapture"}, {GameModes::Towns, "Towns"},
               {GameModes::Science, "Science"},       {GameModes::Tutorial, "Tutorial"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    Decided(c.mode, GameStates::PlayerWin);
    Player& human = *PlayerManager::Instance()->player;
    // Set after the battle starts and before the screen opens; it is the "7" expected in the
    // kill-counting modes.
    human.enemiesCounter.killedEnemiesCount = 7;
    world.OpenScreen(K::Finish);
    FinishCounter& counter = *finish().prefab->finishCounter;
    std::vector<std::string> shown;
    for (IFinishCounterView* v :
         {counter.survival, counter.oilCapture, counter.tutorial, counter.towns, counter.science}) {
      if (v->gameObject().activeSelf()) shown.push_back(v->gameObject().name);
    }
    EXPECT_EQ(shown, std::vector<std::string>{c.view});
    // Oil and science read "reached/total" and towns a plain population. These figures depend on
    // the board and the player, so they are asked of the game's own counting functions and not
    // written as literals.
    const std::string expected =
        c.mode == GameModes::OilCapture ? std::to_string(UnitOilCaptureCommands::GetCapturringDerricksCount(human)) +
                                              "/" + std::to_string(UnitOilCaptureCommands::GetDerricksCount())
        : c.mode == GameModes::Towns   ? std::to_string(UnitTownCaptureCommands::GetPopulation(human))
        : c.mode == GameModes::Science ? std::to_string(human.scienceCollection.GetCurSciencesCount()) + "/" +
                                             std::to_string(ScienceCommandsProcessor::GetTargetSciencesCount(human))
                                       : "7";
    // The tutorial falls through to "7" in the expression above, but its value is not compared.
    if (c.mode != GameModes::Tutorial) {
      EXPECT_EQ(TextOf(finish(), "Value"), expected);
    }
    EXPECT_EQ(TextOf(finish(), "Mode"), GameModeManager::Instance()->GetCurGameMode().Name());
    EXPECT_EQ(finish().prefab->tButtonPlayAgain->text(), c.mode == GameModes::Tutorial ? "BATTLE!" : "TRAINING");
  }
  // A board without derricks would let the oil case above pass on a total of 0, so the total is
  // checked on its own.
  Decided(GameModes::OilCapture, GameStates::PlayerWin);
  world.OpenScreen(K::Finish);
  EXPECT_NE(UnitOilCaptureCommands::GetDerricksCount(), 0) << "the oil score counts a real board";
}

// The word and colour follow the winner, while the two figures stay the same: Humans1 for the
// player and Robots1 for the AI, whoever won.
TEST_F(ResultScreensTest, TheSingleBattleResultShowsWhoWonInItsColour) {
  const AssetsColors& colours = *AssetsManager::Instance()->colors;
  const struct {
    GameStates state;
    const char* word;
    engine::Color colour;
  } cases[] = {{GameStates::PlayerWin, "Win", colours.Win}, {GameStates::AIWin, "Fail", colours.Fail}};
  for (const auto& c : cases) {
    Decided(GameModes::Survival, c.state);
    world.OpenScreen(K::Finish);
    EXPECT_EQ(finish().prefab->titlePlayer->text(), c.word);
    EXPECT_EQ(finish().prefab->titlePlayer->color, c.colour);
    EXPECT_EQ(finish().prefab->unitPlayer->unit->unitKind, UnitKinds::Humans1);
    EXPECT_EQ(finish().prefab->unitAI->unit->unitKind, UnitKinds::Robots1);
  }
}

// The two checks bracket the delay: hidden at 1.95 s, shown at 2.05 s. The second round reopens
// the screen while its buttons are already visible, so it passes only if opening hides them and
// starts the wait afresh.
TEST_F(ResultScreensTest, TheSingleBattleButtonsComeTwoSecondsAfterEveryOpening) {
  Decided(GameModes::Survival, GameStates::AIWin);
  for (int opening = 0; opening < 2; ++opening) {
    world.OpenScreen(K::Finish);
    world.advance(1.95f);
    EXPECT_FALSE(finish().prefab->buttons->activeSelf());
    world.advance(0.1f);
    EXPECT_TRUE(finish().prefab->buttons->activeSelf());
  }
}

TEST_F(ResultScreensTest, LeavingTheSingleBattleResultEndsTheBattle) {
  const struct {
    const char* how;
    K to;
  } cases[] = {{"Back", K::MainMenu}, {"Menu", K::MainMenu}, {"PlayAgain", K::SelectRace}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    Decided(GameModes::Tactics, GameStates::PlayerWin);
    world.OpenScreen(K::Finish);
    // Longer than the 2 s wait for the buttons, which have to be there before Menu or PlayAgain
    // can be tapped.
    Settle(2.1f);
    // "Back" stands for the device key; the other two entries are names of buttons on the screen.
    if (std::string(c.how) == "Back") {
      PressBack();
    } else {
      Tap(finish(), c.how);
    }
    EXPECT_TRUE(Current(c.to));
    EXPECT_EQ(state(), GameStates::NoGame);
    // The prefab outlives the closing of its screen, so its unit pointer can still be read here.
    EXPECT_EQ(finish().prefab->unitPlayer->unit, nullptr) << "the figures went back";
  }
}

// The career result after a battle of mission m: e, T and g as the career
// stands after the win or the loss.
TEST_F(ResultScreensTest, TheCareerResultShowsTheExperienceWithItsGain) {
  // base of baseOf is the fill of energyValue, gain of gainOf that of energyValueDif. In the first
  // case 4 experience with a gain of 2 gives a base of 4 - 2 = 2 of 10 and a second fill reaching
  // 4 of 10, so the strip between them is the gain. A promotion expects a full base and an empty
  // second fill; a loss shows 14 of 30 and no gain.
  const struct {
    const char* name;
    GameStates state;
    bool promoted;
    int rank, exp, mission;
    const char* title;
    const char* value;
    int base, baseOf, gain, gainOf;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a win",
       GameStates::PlayerWin,
       false,
       0,
       4,
       3,
       "You won!",
       "4/10 (+2)",
       2,
       10,
       4,
       10,
       {"Title", "WinNoLevel", "Next"}},
      {"a promotion",
       GameStates::PlayerWin,
       true,
       1,
       10,
       5,
       "You won!",
       "10/10 (+3)",
       100,
       100,
       0,
       100,
       {"Title", "WinNewLevel", "NewRace", "Next"}},
      {"the last win",
       GameStates::PlayerWin,
       true,
       6,
       3000,
       41,
       "You won!",
       "3000/3000 (+300)",
       100,
       100,
       0,
       100,
       {"Title", "WinNewLevel", "NewRace", "Next"}},
      {"a loss",
       GameStates::AIWin,
       false,
       1,
       14,
       6,
       "You lost...",
       "14",
       14,
       30,
       0,
       100,
       {"Title", "LoseNoLevel", "TryAgain"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Decided(GameModes::Survival, c.state, GameModeTypes::Career);
    // Career values are written directly, as they stand after the battle, so no experience is
    // awarded on the way.
    career().curRank = c.rank;
    career().exp = c.exp;
    career().curMission = c.mission;
    // Events outlive a case: without the clearing, the NewLevel raised for "the last win" would
    // still be pending when the loss is shown.
    EventsCheckManager::Instance()->eventsContainer.Clear();
    if (c.promoted) EventsCheckManager::Instance()->OnEvent(CheckEventsType::NewLevel);
    world.OpenScreen(K::FinishScreenCareer);
    EXPECT_EQ(ShownPieces(), c.pieces);
    EXPECT_EQ(TextOf(careerResult(), "Title"), c.title);
    EXPECT_EQ(TextOf(careerResult(), "Exp"), c.value);
    // Each outcome has its own piece with its own bar, so the bar must be taken from the piece
    // that this case shows.
    const ProgressBarViewNoAnimHor& bar = c.promoted ? *Piece<FinishScreenCompWinNewLevel>().exp->bar
                                          : c.state == GameStates::PlayerWin
                                              ? *Piece<FinishScreenCompWinNoLevel>().exp->bar
                                              : *Piece<FinishScreenCompLoseNoLevel>().exp->bar;
    // Exact comparison of floats is meant here, since the expected value comes from FillCoord too.
    EXPECT_EQ(bar.energyValue->transform().localPosition().x, At(bar, c.base, c.baseOf));
    EXPECT_EQ(bar.energyValueDif->transform().localPosition().x, At(bar, c.gain, c.gainOf));
  }
}

// Rank 2 is checked in three places: the name, the green picture from the ranks dictionary and the
// figure of the race it unlocks.
TEST_F(ResultScreensTest, APromotionShowsTheNewRankAndTheRaceItUnlocks) {
  Decided(GameModes::Towns, GameStates::PlayerWin, GameModeTypes::Career);
  career().curRank = 2;
  career().exp = 30;
  career().curMission = 10;
  EventsCheckManager::Instance()->OnEvent(CheckEventsType::NewLevel);
  world.OpenScreen(K::FinishScreenCareer);
  const FinishScreenCompWinNewLevel& level = Piece<FinishScreenCompWinNewLevel>();
  EXPECT_EQ(level.tRank->text(), "Warrior");
  EXPECT_EQ(level.iRank->sprite().path, CareerManager::Instance()->ranksDictionary->GetRank(2).imageGreen.path);
  EXPECT_EQ(Piece<FinishScreenCompWinNewRace>().raceView->unit->unitKind, UnitKinds::Monsters1);

  // Next settles the promotion and shows the career, with the perk choice.
  Tap(careerResult(), "Next");
  // The event is used up by Next, so the same promotion is not pending any more.
  EXPECT_FALSE(EventsCheckManager::Instance()->IsEvent(CheckEventsType::NewLevel));
  EXPECT_TRUE(Current(K::Career));
  Settle();
  EXPECT_TRUE(DialogOpen(PopUpDialogKinds::ChosePerk));
  EXPECT_EQ(Piece<FinishScreenCompWinNewRace>().raceView->unit, nullptr) << "its figure went back";
}

// Unlike the single battle's result, this screen ignores the back key, and leaving it by Menu
// keeps AIWin where the other one resets the state to NoGame.
TEST_F(ResultScreensTest, TheBackKeyDoesNothingOnTheCareerResult) {
  Decided(GameModes::Survival, GameStates::AIWin, GameModeTypes::Career);
  world.OpenScreen(K::FinishScreenCareer);
  PressBack();
  EXPECT_TRUE(Current(K::FinishScreenCareer));
  EXPECT_EQ(state(), GameStates::AIWin);
  Tap(careerResult(), "Menu");
  EXPECT_TRUE(Current(K::MainMenu));
  EXPECT_EQ(state(), GameStates::AIWin) << "the career result leaves the state alone";
}

// Giving up the tutorial mission leads to the career result; trying again
// starts the tutorial once more from its first step.
TEST_F(ResultScreensTest, TryingAgainAfterGivingUpTheTutorialRestartsItsFirstStep) {
  world.OpenScreen(K::Career);
  Settle();
  Tap(Screen<DialogScreen>(K::Career), "StartMission");
  // Moves the tutorial off its first step, so that step 0 at the end proves a restart.
  TutorialManager::Instance()->processor.SetupStep(3);
  auto& menu = Screen<MainMenuScreen>(K::MainMenu);
  world.OpenScreen(K::MainMenu);
  Settle();
  Tap(menu, "Capitulate");
  Settle();
  Question().CliclYes();
  int finishMessages = 0;
  // Subscribed after the answer is given and before time moves on: the message is expected within
  // the next 0.6 s, exactly once.
  engine::Subscriptions listen(world.engine().bus());
  listen.Add(MessageKinds::OPEN_FINISH_SCREEN, [&] { ++finishMessages; });
  world.advance(0.6f);
  ASSERT_EQ(finishMessages, 1);
  EXPECT_EQ(GameModeManager::Instance()->gameModeType, GameModeTypes::Career);

  // The map's overlay opens the career result for a career battle.
  for (float t = 0; t < 10 && !Current(K::FinishScreenCareer); t += 0.1f) world.advance(0.1f);
  // The loop above gives up after about 10 s of game time, so a screen that never opens fails here
  // and does not hang the test.
  ASSERT_TRUE(Current(K::FinishScreenCareer));
  Settle();
  EXPECT_EQ(TextOf(careerResult(), "Title"), "You lost...");
  // Forgets the sounds of the earlier taps, so the count below covers TryAgain alone.
  world.sounds.played.clear();
  Tap(careerResult(), "TryAgain");
  EXPECT_EQ(Played(Sounds::Click), 1);
  EXPECT_TRUE(Current(K::Map));
  EXPECT_EQ(state(), GameStates::PlayerTurn);
  EXPECT_EQ(GameModeManager::Instance()->CurrentMode, GameModes::Tutorial);
  EXPECT_EQ(TutorialManager::Instance()->processor.curStep->num, 0);
}

}  // namespace
