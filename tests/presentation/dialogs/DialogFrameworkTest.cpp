/*
 * Checks what the dialogs have in common: fading, replacing one another, closing, taking taps and
 * following the language. The cases open dialogs through the manager, step the clock and read the
 * fade's flags, the alpha and the active state. Closing takes time: a dialog stays active until
 * its fade out has ended, so the cases let the clock run before they expect it to be gone.
 */
#include <gtest/gtest.h>

#include "core/flow/FlowPorts.h"
#include "core/flow/RaceManager.h"
#include "engine/Engine.h"
#include "presentation/dialogs/PopUpDialogInfo.h"
#include "presentation/dialogs/PopUpDialogMessage.h"
#include "presentation/dialogs/PopUpDialogPerks.h"
#include "presentation/dialogs/PopUpDialogYesNoQuestion.h"
#include "progress/career/CareerManager.h"
#include "tests/presentation/dialogs/DialogsFixture.h"
#include "text/LangManager.h"
#include "text/LangManagerViewLocalizator.h"

namespace {

using K = PopUpDialogKinds;

class DialogFrameworkTest : public DialogsFixture {};

TEST_F(DialogFrameworkTest, OneHiddenDialogOfEachKindAndTheManagerServesTheFlow) {
  const K kinds[] = {K::Message,  K::YesNoQuestion,   K::MessageTutorial, K::UnitInfo,    K::Titles,
                     K::RaceInfo, K::MissionInfo,     K::CurrentPerks,    K::ChosePerk,   K::Town,
                     K::CurrentSciences, K::ChoseScience, K::AnomalyInfo, K::ChangePerk, K::AI_Counter};
  // Equal sizes, together with finding each listed kind below, rule out both a missing dialog and
  // one made twice.
  ASSERT_EQ(dialogs().container->dialogs.size(), std::size(kinds));
  for (K k : kinds) {
    IPopUpDialog& d = Dialog<IPopUpDialog>(k);
    EXPECT_EQ(d.kind, k);
    EXPECT_FALSE(d.gameObject().activeSelf());
    EXPECT_NE(d.smoothly, nullptr);
  }
  EXPECT_EQ(FlowPorts::dialogs, &dialogs());
  EXPECT_TRUE(DialogsSetup::DialogsCanvas(dialogs()).gameObject().keepAlive);
  // Asking for a kind as the wrong class must throw rather than hand back a reference of the wrong
  // type.
  EXPECT_THROW(Dialog<PopUpDialogTown>(K::Message), std::logic_error);
}

TEST_F(DialogFrameworkTest, ADialogFadesInOverOneSecondAndOutTheSameBeforeItHides) {
  dialogs().OpenDialogMessage("hello");
  auto& m = Dialog<PopUpDialogMessage>(K::Message);
  EXPECT_TRUE(Open(m));
  EXPECT_EQ(m.text->text(), "hello");
  EXPECT_EQ(m.text->color.a, 0);
  world.advance(0.5f);
  EXPECT_NEAR(m.text->color.a, 0.5f, 0.02f);
  // At 1.05 s the fade is over. Alpha is compared exactly, so it has to stop at 1 and not
  // overshoot.
  world.advance(0.55f);
  EXPECT_EQ(m.text->color.a, 1);

  m.Close();
  world.advance(0.5f);
  // Half way out the dialog still counts as open; it is deactivated when the fade has run its
  // second.
  EXPECT_TRUE(Open(m));
  EXPECT_NEAR(m.BG->color.a, 0.5f, 0.02f);
  world.advance(0.55f);
  EXPECT_FALSE(Open(m));
}

TEST_F(DialogFrameworkTest, OpeningAnotherDialogFadesTheOpenOneOutWhileTheNewOneFadesIn) {
  dialogs().OpenDialogMessage("first");
  Settle();
  dialogs().OpenDialogTitles();
  auto& message = Dialog<PopUpDialogMessage>(K::Message);
  EXPECT_TRUE(message.smoothly->isClose);
  // Both are active for the length of the fade, the old one going out as the new one comes in.
  EXPECT_EQ(Active(), (std::vector<K>{K::Message, K::Titles}));
  world.advance(1.05f);
  EXPECT_EQ(Active(), (std::vector<K>{K::Titles}));
  // The flag marks a fade in that is still running, not a visible dialog: here the dialog shows
  // and the flag is already false.
  EXPECT_FALSE(Dialog<IPopUpDialog>(K::Titles).smoothly->isOpen);
}

// The two actions add 1 and 10, so the sum would tell which had run. Replacing a question has to
// drop both unrun.
TEST_F(DialogFrameworkTest, OpeningTheKindAlreadyOpenReplacesItsContentsAtOnce) {
  int ran = 0;
  dialogs().OpenDialogYesNoQuestion("first?", [&] { ran += 1; }, [&] { ran += 10; });
  Settle();
  dialogs().OpenDialogYesNoQuestion("second?", nullptr, nullptr);
  auto& q = Dialog<PopUpDialogYesNoQuestion>(K::YesNoQuestion);
  // The dialog starts fading in again straight away instead of first fading out the old question.
  EXPECT_FALSE(q.smoothly->isClose);
  EXPECT_TRUE(q.smoothly->isOpen);
  EXPECT_EQ(q.text->text(), "second?");
  Settle();
  EXPECT_TRUE(Open(q));
  EXPECT_EQ(ran, 0);
}

TEST_F(DialogFrameworkTest, AScreenChangeClosesEveryDialogAndWhatTheNewScreenOpensStays) {
  CareerManager::Instance()->career.perks.Add(PerksKinds::Rocket);
  dialogs().OpenDialogTitles();
  Settle();
  // Sent before the perks dialog opens: the closing it sets off reaches the titles and must not
  // catch the dialog opened next.
  engine::bus().Broadcast(MessageKinds::ON_SCREEN_CHANGE);
  dialogs().OpenDialogPerks();  // the new screen's Open
  Settle();
  EXPECT_EQ(Active(), (std::vector<K>{K::CurrentPerks}));
}

TEST_F(DialogFrameworkTest, ClosingAllWithNothingOpenChangesNothingAndAHiddenDialogsCloseWaits) {
  dialogs().CloseAllWindows();
  Settle();
  EXPECT_TRUE(Active().empty());
  // The hidden dialogs' fades wait; the next show cancels them.
  dialogs().OpenDialogTitles();
  auto& titles = Dialog<IPopUpDialog>(K::Titles);
  // The close asked for while the dialog was hidden must not survive into this show, or the dialog
  // would fade out right after opening.
  EXPECT_FALSE(titles.smoothly->isClose);
  Settle();
  EXPECT_TRUE(Open(titles));
}

TEST_F(DialogFrameworkTest, TheCloseControlClicksAndClosesAndADisabledDialogIsLeftAlone) {
  dialogs().OpenDialogTitles();
  Settle();
  auto& titles = Dialog<IPopUpDialog>(K::Titles);
  Tap(*titles.gameObject().FindChild("Panel")->FindChild("Close"));
  // Counted before the fade has run, so the sound belongs to the tap itself.
  EXPECT_EQ(Clicks(), 1);
  Settle();
  EXPECT_FALSE(Open(titles));

  dialogs().OpenDialogTitles();
  Settle();
  // Disables the component but leaves its object active, which is why the dialog still counts as
  // open after the others were told to close.
  titles.SetEnabled(false);
  dialogs().CloseAllWindows();
  Settle();
  EXPECT_TRUE(Open(titles));
}

TEST_F(DialogFrameworkTest, ADialogTakesTheTapsOnItsPanelAndLetsTheRestThrough) {
  dialogs().OpenDialogTitles();
  Settle();
  const engine::GameObject& panel = *Dialog<IPopUpDialog>(K::Titles).gameObject().FindChild("Panel");
  // Turns a screen point into a world point and gives the object of the collider hit there, or
  // null when there is none.
  const auto hitAt = [&](engine::Vec2 screen) {
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(world.engine().input().ScreenToWorld(screen).xy());
    return hit ? &hit.collider->gameObject() : nullptr;
  };
  // On the 1080 x 1920 screen the first point lies near the middle, on the panel, and the second
  // close to an edge, outside it.
  EXPECT_EQ(hitAt({540, 1000}), &panel);
  EXPECT_NE(hitAt({540, 40}), &panel);
}

TEST_F(DialogFrameworkTest, TheFixedLabelsFollowAChangeOfLanguage) {
  auto& localizator = world.engine().scene().CreateObject("Localizator").AddComponent<LangManagerViewLocalizator>();
  // Has to be in place before Initialize, which is when the dialogs' labels get listed with it.
  LangManager::Instance()->viewLocalizator = &localizator;
  dialogs().Initialize();
  dialogs().Initialize();  // listed once however often it starts
  EXPECT_EQ(localizator.parents.size(), 1u);
  const engine::UIText& title =
      *Dialog<IPopUpDialog>(K::Town).gameObject().FindChild("Panel")->FindChild("Title")->GetComponent<engine::UIText>();
  EXPECT_EQ(title.text(), "City");
  // The reference to the title was taken before the change, so this also shows that the same label
  // is rewritten in place.
  LangManager::Instance()->ChoseLocal(Locals::Rus);
  EXPECT_EQ(title.text(), "Город");
}

TEST_F(DialogFrameworkTest, TheManagerLeavesTheFlowWhenItGoes) {
  engine::GameObject& block = dialogs().gameObject();
  world.engine().scene().Destroy(block);
  // Destruction is put off until this flush, so the port is read after it. A port left set would
  // point at a dead manager.
  world.engine().scene().FlushDestroyed();
  EXPECT_EQ(FlowPorts::dialogs, nullptr);
}

}  // namespace
