// The tutorial's hints belong to the battle map: one that comes due while
// another screen is shown waits until the map opens again.
#include <gtest/gtest.h>

#include <string>

#include "presentation/tutorial/TutorialManager.h"
#include "tests/presentation/screens/MenusFixture.h"
#include "tests/support/SimPointer.h"

namespace {

using K = DialogScreenKinds;

class TutorialHints : public MenusFixture {
 protected:
  // The tutorial's message as shown; empty when none is.
  std::string HintShown() {
    engine::GameObject* hint = Find(DialogsManager::Instance()->container->gameObject(), "TutorialMessage");
    return hint ? hint->GetComponentInChildren<engine::UIText>()->text() : "";
  }
};

TEST_F(TutorialHints, AHintDueWhileTheMenuIsShownWaitsForTheMap) {
  // The tutorial mission from the career screen, at the step that asks for a
  // unit's information.
  world.OpenScreen(K::Career);
  Settle();
  Tap(Screen<DialogScreen>(K::Career), "StartMission");
  Settle();
  TutorialStepsProcessor& steps = TutorialManager::Instance()->processor;
  Unit& unit = world.Put(world.human(), 0, 2, 0);
  steps.SetupStep(2);
  steps.ShowCurrentTask();
  Settle();
  ASSERT_EQ(HintShown(), "Tap on a unit for more information");

  SimPointer(world.engine()).Tap(unit.view->transform().position());
  Settle();
  ASSERT_TRUE(DialogOpen(PopUpDialogKinds::UnitInfo));
  // Off to the menu with the information open: it closes on the way, which
  // does the step.
  Tap(Screen<DialogScreen>(K::Map), "Menu");
  ASSERT_TRUE(Current(K::MainMenu));
  Settle(3.0f);
  EXPECT_EQ(HintShown(), "") << "no hint over the main menu";

  Tap(Screen<DialogScreen>(K::MainMenu), "Resume");
  Settle();
  EXPECT_EQ(HintShown(), "Skip a turn to recharge");
}

}  // namespace
