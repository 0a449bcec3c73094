// The career screen: a fresh career's tutorial mission, the perk choice
// after a promotion, and the ended career with its restart.
#include "presentation/screens/career/CareerScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/flow/GameModeManager.h"
#include "presentation/pools/PrefabUnitView.h"
#include "presentation/tutorial/TutorialManager.h"
#include "progress/career/CareerProcessor.h"
#include "tests/presentation/screens/MenusFixture.h"

namespace {

using K = DialogScreenKinds;

// The tests write to career() first and open the screen afterwards, because the pieces show what
// the career held when the screen was opened or refreshed.
class CareerScreenTest : public MenusFixture {
 protected:
  CareerScreen& screen() { return Screen<CareerScreen>(K::Career); }
  template <class C>
  C& Piece() {
    // Looks through the prefab's pieces by their real type and takes the first match, so a test
    // need not know a piece's place in the list.
    for (ICareerScreenComp* c : screen().prefab->comps) {
      if (auto* piece = dynamic_cast<C*>(c)) return *piece;
    }
    // The result is a reference, so there is no null to give back; a missing piece ends the test
    // here instead.
    throw std::logic_error("no such piece");
  }
  void OpenCareer() {
    world.OpenScreen(K::Career);
    Settle();
  }
  // The name must belong to a shown object that carries the text itself, since GetComponent does
  // not look into children. A hidden name is reported as a failure by Shown.
  std::string Text(const char* name) { return Shown(screen(), name).GetComponent<engine::UIText>()->text(); }
  // Writes the end state straight into the career instead of playing up to it. Call it before
  // OpenCareer. The five perks are counted again in the restart test.
  void EndCareer() {
    career().curRank = 6;
    career().exp = 3000;
    career().curMission = 41;
    for (PerksKinds p :
         {PerksKinds::Rocket, PerksKinds::Heal, PerksKinds::Upgrade, PerksKinds::Help, PerksKinds::DownGrade}) {
      career().perks.Add(p);
    }
  }
};

TEST_F(CareerScreenTest, AFreshCareerOffersTheTutorialMissionAndNoPerks) {
  OpenCareer();
  EXPECT_TRUE(IsShown(screen(), "Mission"));
  EXPECT_TRUE(IsShown(screen(), "StartMission"));
  EXPECT_FALSE(IsShown(screen(), "Perks"));
  EXPECT_FALSE(IsShown(screen(), "Ended"));
  EXPECT_EQ(Text("Mode"), "Tutorial");
  // Experience held over the amount the rank needs: 0 of 10 here, and 10 of 30 in the promotion
  // test, where rank 1 is set.
  EXPECT_EQ(Text("Exp"), "0/10");
  EXPECT_EQ(Text("Rank"), "Dogface");
  auto& mission = Piece<CareerScreenCompMission>();
  EXPECT_EQ(mission.unitPlayer->unitView->unit->unitKind, UnitKinds::Humans1);
  EXPECT_EQ(mission.unitEnemy->unitView->unit->unitKind, UnitKinds::Aliens1);
  EXPECT_FALSE(DialogOpen(PopUpDialogKinds::ChosePerk));
}

TEST_F(CareerScreenTest, StartingTheTutorialMissionRunsTheTutorialFromItsFirstStep) {
  OpenCareer();
  // Drops the sounds of opening the screen, so that the one click counted below belongs to the
  // tap.
  world.sounds.played.clear();
  Tap(screen(), "StartMission");
  EXPECT_EQ(Played(Sounds::Click), 1);
  EXPECT_TRUE(Current(K::Map));
  EXPECT_EQ(GameModeManager::Instance()->CurrentMode, GameModes::Tutorial);
  EXPECT_EQ(GameModeManager::Instance()->gameModeType, GameModeTypes::Career);
  const TutorialStepsProcessor& tutorial = TutorialManager::Instance()->processor;
  // An ASSERT, because the next line dereferences the step.
  ASSERT_NE(tutorial.curStep, nullptr);
  EXPECT_EQ(tutorial.curStep->num, 0);
  EXPECT_FALSE(tutorial.IsFinished);
  // Piece searches the prefab and not the current screen, so the mission's figures can still be
  // checked after the switch to the map.
  EXPECT_EQ(Piece<CareerScreenCompMission>().unitPlayer->unitView->unit, nullptr) << "its figures went back";
}

TEST_F(CareerScreenTest, ALaterMissionStartsItsOwnBattle) {
  // One point short of the 10 that the first rank needs.
  career().exp = 9;
  career().curMission = 3;
  OpenCareer();
  EXPECT_EQ(Text("Mode"), "Oil capture");
  Tap(screen(), "StartMission");
  EXPECT_EQ(GameModeManager::Instance()->CurrentMode, GameModes::OilCapture);
  EXPECT_TRUE(GameManager::Instance()->IsActiveGame());
}

TEST_F(CareerScreenTest, APromotionOpensThePerkChoiceOnTop) {
  // The rank is already 1 while no perk is held: this is the state that opens the choice. Adding
  // one perk further down is enough to stop it.
  career().curRank = 1;
  career().exp = 10;
  career().curMission = 5;
  OpenCareer();
  EXPECT_TRUE(DialogOpen(PopUpDialogKinds::ChosePerk));
  EXPECT_TRUE(IsShown(screen(), "Perks"));
  EXPECT_EQ(Text("Rank"), "War-dog");
  EXPECT_EQ(Text("Exp"), "10/30");

  // With the perk chosen, the button shows the perks held.
  career().perks.Add(CareerProcessor::GetNewPerks().front());
  // Opening the screen again makes it look at the perks anew; the choice from the first opening
  // must be gone by then.
  OpenCareer();
  EXPECT_FALSE(DialogOpen(PopUpDialogKinds::ChosePerk));
  Tap(screen(), "Perks");
  Settle();
  EXPECT_TRUE(DialogOpen(PopUpDialogKinds::CurrentPerks));
}

TEST_F(CareerScreenTest, AnEndedCareerShowsItsBlockAndPlaysCareerWinAtEachRefresh) {
  EndCareer();
  OpenCareer();
  EXPECT_TRUE(IsShown(screen(), "Ended"));
  EXPECT_TRUE(IsShown(screen(), "SelectRace"));
  EXPECT_FALSE(IsShown(screen(), "Mission"));
  EXPECT_FALSE(IsShown(screen(), "StartMission"));
  // A fresh career reads "0/10", but an ended one has no next rank to reach, so the number stands
  // alone.
  EXPECT_EQ(Text("Exp"), "3000");
  auto& bar = *Piece<CareerScreenCompPlayerInfo>().expBar;
  EXPECT_EQ(bar.energyValue->transform().localPosition().x, 0) << "full";
  EXPECT_EQ(Played(Sounds::CareerWin), 1);
  // The sound list is not cleared in this test, so the counts add up: one from opening the screen,
  // a second from this refresh.
  screen().UpdateView();
  EXPECT_EQ(Played(Sounds::CareerWin), 2);
  Tap(screen(), "SelectRace");
  EXPECT_TRUE(Current(K::SelectRace));
}

TEST_F(CareerScreenTest, RestartingAnEndedCareerAsksFirst) {
  EndCareer();
  OpenCareer();
  Tap(screen(), "Restart");
  Settle();
  ASSERT_TRUE(DialogOpen(PopUpDialogKinds::YesNoQuestion));
  EXPECT_EQ(Question().text->text(),
            "Are you sure you want to start a career again? (You will lose your perks and ranks.)");
  // After a No, waiting lets the question go away before Restart is tapped a second time. The rank
  // of 6 and the five perks from EndCareer must have survived.
  Question().ClickNo();
  Settle();
  EXPECT_EQ(career().curRank, 6);
  EXPECT_EQ(career().perks.perks.size(), 5u);

  Tap(screen(), "Restart");
  Settle();
  Question().CliclYes();
  Settle();
  EXPECT_EQ(career().curRank, 0);
  // A restart does not go back to an empty career: it begins with 1 point and mission 1. The
  // tutorial is therefore passed over, the mode is Survival and the bar reads "1/10".
  EXPECT_EQ(career().exp, 1);
  EXPECT_EQ(career().curMission, 1);
  EXPECT_TRUE(career().perks.perks.empty());
  EXPECT_TRUE(Current(K::Career));
  EXPECT_TRUE(IsShown(screen(), "Mission"));
  EXPECT_FALSE(IsShown(screen(), "Ended"));
  EXPECT_EQ(Text("Mode"), "Survival") << "mission 1";
  EXPECT_EQ(Text("Exp"), "1/10");
}

TEST_F(CareerScreenTest, TheMenuButtonAndTheBackKeyReturnToTheMainMenu) {
  OpenCareer();
  Tap(screen(), "Menu");
  EXPECT_TRUE(Current(K::MainMenu));
  OpenCareer();
  world.engine().input().BackKey();
  // One frame is run so that the key press is handled; unlike Tap, BackKey is followed by a check
  // only after time has moved.
  world.advance(1.0f / 60);
  EXPECT_TRUE(Current(K::MainMenu));
}

}  // namespace
