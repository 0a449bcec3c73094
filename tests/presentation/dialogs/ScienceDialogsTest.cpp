/*
 * Tests the dialog that offers new sciences and the one that lists those each side has learned.
 * The fixture sets up a Humans against Robots battle in Science mode and records the players named
 * in science selection messages. Expected offers, targets and prices are taken from the science
 * rules at run time, so the tests check that the dialogs agree with those rules rather than with
 * fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/ScienceManager.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "engine/Engine.h"
#include "presentation/dialogs/PopUpDialogSciences.h"
#include "tests/presentation/dialogs/DialogsFixture.h"
#include "text/TextCase.h"

namespace {

using K = PopUpDialogKinds;
using S = ScienceKinds;
using Sciences = std::vector<ScienceKinds>;

class ScienceDialogsTest : public DialogsFixture {
 protected:
  ScienceDialogsTest() {
    // The battle comes first because the tests read the human and the opponent, their collections
    // and their counters from it.
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
    listeners.Add(MessageKinds::ON_NEW_SCIENCE_SELECT, [this](Player* p) { selected.push_back(p); });
  }
  PopupDialogChoseScience& choice() { return Dialog<PopupDialogChoseScience>(K::ChoseScience); }
  PopupDialogCurSciences& current() { return Dialog<PopupDialogCurSciences>(K::CurrentSciences); }
  // The card shows names in capitals, so expected names go through the same conversion before they
  // are compared.
  static std::string Name(ScienceKinds s) {
    return text::ToUpper(ScienceManager::Instance()->scienceDict->GetSScience(s).Name());
  }

  // Bound to the bus of the world in the base fixture. Members of a derived class are destroyed
  // before those of its base, so the subscriptions go before that world does.
  engine::Subscriptions listeners{world.engine().bus()};
  std::vector<Player*> selected;
};

TEST_F(ScienceDialogsTest, TheChoiceWalksTheOfferAndChoosingLearnsTheScienceAndCloses) {
  world.human().scienceCounter.curPoints = 1;
  // Read before choosing, since learning a science changes what is on offer.
  const Sciences offer = ScienceCommandsProcessor::GetAvSciences(world.human());
  // The walk needs at least three entries: with two, offer[1] and offer.back() would be the same
  // science and the wrap could not be told from a plain step.
  ASSERT_GT(offer.size(), 2u);
  dialogs().OpenDialogChoseScience();
  EXPECT_EQ(choice().avSciences, offer);
  EXPECT_TRUE(choice().selectButtons->activeSelf());
  EXPECT_EQ(choice().scienceView->tName->text(), Name(offer[0]));
  // The walk goes from index 0 back to the last entry, then forward to 0 and 1, which leaves
  // offer[1] on the card for the tap below.
  choice().ShowPrev();
  EXPECT_EQ(choice().curScience, offer.back());
  choice().ShowNext();
  choice().ShowNext();
  EXPECT_EQ(choice().scienceView->scienceKind, offer[1]);
  EXPECT_EQ(Clicks(), 3);

  Settle();
  Tap(*choice().gameObject().FindChild("Panel")->FindChild("Buttons")->FindChild("Button"));
  EXPECT_EQ(Clicks(), 3);  // choosing makes no sound of its own
  EXPECT_EQ(world.human().scienceCollection.sciences.back(), offer[1]);
  // The single point given at the start is spent by the choice.
  EXPECT_EQ(world.human().scienceCounter.curPoints, 0);
  EXPECT_EQ(selected, (std::vector<Player*>{&world.human()}));
  Settle();
  EXPECT_FALSE(Open(choice()));
}

TEST_F(ScienceDialogsTest, TheWinningScienceIsOfferedAloneWithoutArrows) {
  Player& me = world.human();
  // Learns whatever is offered first until the winning science opens up, so no count is written
  // here. The offer must not run empty before that, because front() needs an element.
  while (!ScienceCommandsProcessor::IsAvWinScience(me)) {
    me.scienceCollection.Add(ScienceCommandsProcessor::GetAvSciences(me).front());
  }
  dialogs().OpenDialogChoseScience();
  EXPECT_EQ(choice().avSciences, (Sciences{S::Win}));
  EXPECT_FALSE(choice().selectButtons->activeSelf());
  EXPECT_EQ(choice().scienceView->scienceKind, S::Win);
}

TEST_F(ScienceDialogsTest, TheSciencesOpenOnTheHumansTabWithItsTargetAndProgress) {
  world.human().scienceCollection.Add(S::LaserWeapon);
  world.human().scienceCounter.curPoints = 1;
  dialogs().OpenDialogCurSciences();
  PopupDialogCurSciences& d = current();
  EXPECT_EQ(d.curPlayer, &world.human());
  // Army2 was not added by this test: the human side already holds it after the battle setup,
  // hence the 2 in the target text below.
  EXPECT_EQ(d.avSciences, (Sciences{S::Army2, S::LaserWeapon}));
  EXPECT_EQ(d.scienceView->scienceKind, S::Army2);
  EXPECT_TRUE(d.selectButtons->activeSelf());
  const int target = ScienceCommandsProcessor::GetTargetSciencesCount(world.human());
  const int price = ScienceCommandsProcessor::GetNextSciencePrice(world.human());
  EXPECT_EQ(d.targetInfo->target->text(), "Explore the sciences: 2/" + std::to_string(target));
  EXPECT_EQ(d.targetInfo->nextScience->text(), "Next science: 1/" + std::to_string(price));
  // Alpha is forced to 1 on the label's colour so that only the hue is compared, whatever
  // transparency the label has.
  EXPECT_EQ(d.switcher->tYour->color.WithAlpha(1), d.switcher->colorActivePlayer);
  EXPECT_EQ(d.switcher->tEnemy->color.WithAlpha(1), d.switcher->colorPassive);
  d.ShowNext();
  d.ShowNext();
  EXPECT_EQ(d.scienceView->scienceKind, S::Army2);
}

TEST_F(ScienceDialogsTest, TheTabsSwitchSidesAndTheTabShownChangesNothing) {
  dialogs().OpenDialogCurSciences();
  Settle();
  PopupDialogCurSciences& d = current();
  d.ShowNext();  // one science: stays
  EXPECT_FALSE(d.selectButtons->activeSelf());
  const auto tab = [&](const char* which) -> engine::GameObject& {
    // The tabs are found by position, the player's at 0 and the enemy's at 1; only the first
    // letter of the argument counts.
    return d.gameObject().FindChild("Panel")->FindChild("Tabs")->Child(which[0] == 'Y' ? 0 : 1);
  };
  d.scienceView->scienceKind = S::Ships;  // marks the card: a tab already shown leaves it
  Tap(tab("YOUR"));
  EXPECT_EQ(d.scienceView->scienceKind, S::Ships);

  Tap(tab("ENEMY"));
  EXPECT_EQ(d.curPlayer, &world.opponent());
  EXPECT_EQ(d.scienceView->scienceKind, S::ModernMedicine);
  // Finding the prefix at position 0 means the text starts with it; the target number after the
  // slash is left unchecked.
  EXPECT_EQ(d.targetInfo->target->text().rfind("Enemy explored: 1/", 0), 0u);
  EXPECT_EQ(d.switcher->tEnemy->color.WithAlpha(1), d.switcher->colorActiveEnemy);
  EXPECT_EQ(d.switcher->tYour->color.WithAlpha(1), d.switcher->colorPassive);

  // Every opener closes all first: the next opening is on the human's tab.
  dialogs().OpenDialogCurSciences();
  EXPECT_EQ(d.curPlayer, &world.human());
  EXPECT_EQ(d.scienceView->scienceKind, S::Army2);
}

TEST_F(ScienceDialogsTest, ASideWithoutSciencesClosesTheDialogAndLeavesTheCard) {
  world.opponent().scienceCollection.Clear();
  dialogs().OpenDialogCurSciences();
  Settle();
  current().switcher->ShowEnemy();
  // The card still shows the human's science because an empty side closes the dialog without
  // drawing anything. The current player is already cleared here, before the fade has run.
  EXPECT_EQ(current().scienceView->scienceKind, S::Army2);
  EXPECT_EQ(current().curPlayer, nullptr);
  Settle();
  EXPECT_FALSE(Open(current()));

  // The same rule holds at the opening itself: with nothing learned on the human's side, the
  // dialog does not stay open.
  world.human().scienceCollection.Clear();
  dialogs().OpenDialogCurSciences();
  Settle();
  EXPECT_FALSE(Open(current()));
}

}  // namespace
