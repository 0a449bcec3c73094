/*
 * Drives the three perk dialogs through the dialog manager and checks what they show and what they
 * do to the player's career. Tests set the rank or the held perks, open a dialog, step through it
 * with its own methods and read back the card. Choosing and exchanging write to the same career
 * list that the tests read, and a save counter shows how often the result was stored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/flow/PerksManager.h"
#include "presentation/dialogs/PopUpDialogPerks.h"
#include "progress/career/CareerManager.h"
#include "tests/presentation/dialogs/DialogsFixture.h"

namespace {

using K = PopUpDialogKinds;
using P = PerksKinds;
using Perks = std::vector<PerksKinds>;

class PerkDialogsTest : public DialogsFixture {
 protected:
  PlayerCareer& career() { return CareerManager::Instance()->career; }
  // Returns the live career list, not a copy, so assigning to it before an opening sets the input
  // and reading it afterwards shows what the dialog wrote.
  Perks& held() { return career().perks.perks; }
  PopupDialogChosePerk& choice() { return Dialog<PopupDialogChosePerk>(K::ChosePerk); }
  PopupDialogChangePerk& change() { return Dialog<PopupDialogChangePerk>(K::ChangePerk); }
  PopUpDialogPerks& current() { return Dialog<PopUpDialogPerks>(K::CurrentPerks); }
  int Saves() const { return world.flow.Count("Save"); }
};

TEST_F(PerkDialogsTest, AtRankTwoTheChoiceOffersTheLevelTwoPerksInTableOrderAndWrapsBothWays) {
  career().curRank = 2;
  held() = {P::Rocket};
  dialogs().OpenDialogChosePerk();
  EXPECT_EQ(world.sounds.Count(Sounds::NewPerk), 1);
  EXPECT_EQ(choice().avPerks, (Perks{P::Upgrade, P::Help, P::Treason}));
  const auto shown = [&] { return choice().infoView->perk; };
  EXPECT_EQ(shown(), P::Upgrade);
  const sPerk& upgrade = PerksManager::Instance()->dict->Get(P::Upgrade);
  EXPECT_EQ(choice().infoView->tName->text(), upgrade.Name());
  EXPECT_EQ(choice().infoView->tDescr->text(), upgrade.Descr());
  EXPECT_EQ(choice().infoView->iImage->sprite(), upgrade.imageChosen);
  EXPECT_EQ(choice().infoView->iLevel->sprite().path, "ui/levels/level1.svg");
  EXPECT_TRUE(choice().infoView->bChose->activeSelf());

  // With three perks on offer, the index goes 0 to 2 on the step back, then 0 and 1 on the two
  // steps forward, then 2 and 0 on the last two, so both ends are crossed.
  choice().ShowPrev();
  EXPECT_EQ(shown(), P::Treason);
  choice().ShowNext();
  choice().ShowNext();
  EXPECT_EQ(shown(), P::Help);
  choice().ShowNext();
  choice().ShowNext();
  EXPECT_EQ(shown(), P::Upgrade);
}

TEST_F(PerkDialogsTest, ChoosingAppendsThePerkSavesAndFadesTheChoiceOut) {
  career().curRank = 2;
  held() = {P::Cloning};
  dialogs().OpenDialogChosePerk();
  Settle();
  choice().ShowNext();
  Tap(*choice().infoView->bChose);
  EXPECT_EQ(held(), (Perks{P::Cloning, P::Help}));
  EXPECT_EQ(Saves(), 1);
  EXPECT_TRUE(choice().avPerks.empty());
  Settle();
  EXPECT_FALSE(Open(choice()));
}

TEST_F(PerkDialogsTest, AnEmptyOfferClosesTheChoiceAtOnceWithNothingChosen) {
  career().curRank = 0;
  dialogs().OpenDialogChosePerk();
  // Checked before any time passes: the close has already begun within the opening call, and
  // Settle then lets it finish.
  EXPECT_TRUE(choice().smoothly->isClose);
  Settle();
  EXPECT_FALSE(Open(choice()));
  EXPECT_TRUE(held().empty());
  EXPECT_EQ(Saves(), 0);
}

TEST_F(PerkDialogsTest, TheChangeOpensOnThePerkExchangedAndChoosingItAgainMovesItToTheEnd) {
  held() = {P::Help, P::Rocket, P::Wave};
  dialogs().OpenDialogChangePerk(P::Help);
  // The perk being given up stays in its own offer although it is held, which is why the card can
  // open on it.
  EXPECT_EQ(change().avPerks, (Perks{P::Upgrade, P::Help, P::Treason}));
  EXPECT_EQ(change().infoView->perk, P::Help);
  change().Chose();
  EXPECT_EQ(held(), (Perks{P::Rocket, P::Wave, P::Help}));
  EXPECT_EQ(Saves(), 1);
  // Back to the perks held, on the first one.
  EXPECT_TRUE(Open(current()));
  EXPECT_EQ(current().curPerk, P::Rocket);
  Settle();
  EXPECT_FALSE(Open(change()));
}

TEST_F(PerkDialogsTest, AnExchangeSwapsThePerkForAnotherOfItsLevel) {
  held() = {P::Heal, P::Help};
  dialogs().OpenDialogPerks();
  Settle();
  current().ShowNext();
  // The exchange acts on the perk currently shown, so going on from any other perk would make the
  // later checks meaningless.
  ASSERT_EQ(current().curPerk, P::Help);
  current().ChangePerk();
  Settle();
  EXPECT_EQ(Active(), (std::vector<K>{K::ChangePerk}));
  change().ShowNext();
  EXPECT_EQ(change().infoView->perk, P::Treason);
  change().Chose();
  EXPECT_EQ(held(), (Perks{P::Heal, P::Treason}));
}

TEST_F(PerkDialogsTest, ThePerksHeldHideTheirArrowsForOneAndWrapForThree) {
  held() = {P::Rocket};
  dialogs().OpenDialogPerks();
  EXPECT_FALSE(current().bNext->activeSelf());
  EXPECT_FALSE(current().bPrev->activeSelf());
  EXPECT_EQ(current().infoView->perk, P::Rocket);

  // The list grows while the dialog is open, so it is opened again to pick up the three perks.
  held() = {P::Rocket, P::Upgrade, P::Wave};
  dialogs().OpenDialogPerks();
  EXPECT_TRUE(current().bNext->activeSelf());
  EXPECT_TRUE(current().bPrev->activeSelf());
  current().ShowPrev();
  EXPECT_EQ(current().infoView->perk, P::Wave);
  current().ShowNext();
  current().ShowNext();
  current().ShowNext();
  EXPECT_EQ(current().curPerkNum, 2);
  current().ShowNext();
  EXPECT_EQ(current().infoView->perk, P::Rocket);
  // One step back and four forward make five clicks; the two openings add none.
  EXPECT_EQ(Clicks(), 5);
}

}  // namespace
