/*
 * Checks messages, the tutorial's task and the yes or no question, above all when the actions
 * given to them run. The cases open a dialog through the manager or through FlowPorts, make it go
 * in some way, step the clock and count the runs in a local variable. A message's action belongs
 * to the message's going, however that happens, while a question's actions belong to their
 * buttons. The actions capture locals by reference, so a dialog must be done with them before the
 * case's scope ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/board/MapGrid.h"
#include "core/flow/FlowPorts.h"
#include "core/flow/GameManager.h"
#include "core/flow/HumanActionCommands.h"
#include "core/flow/PlayerManager.h"
#include "core/perks/PerksDict.h"
#include "engine/Engine.h"
#include "presentation/dialogs/PopUpDialogMessage.h"
#include "presentation/dialogs/PopUpDialogYesNoQuestion.h"
#include "progress/career/CareerManager.h"
#include "tests/support/TestAIManager.h"
#include "text/LSM.h"
#include "tests/presentation/dialogs/DialogsFixture.h"

namespace {

using K = PopUpDialogKinds;

class MessageDialogsTest : public DialogsFixture {
 protected:
  PopUpDialogMessage& message() { return Dialog<PopUpDialogMessage>(K::Message); }
  PopUpDialogMessageTutorial& tutorial() { return Dialog<PopUpDialogMessageTutorial>(K::MessageTutorial); }
  PopUpDialogYesNoQuestion& question() { return Dialog<PopUpDialogYesNoQuestion>(K::YesNoQuestion); }
  // Controls sit either directly on the panel or in its Buttons group, so the panel is tried
  // first. The name has to exist in one of the two, as the second lookup is dereferenced
  // unchecked.
  engine::GameObject& Control(IPopUpDialog& d, const char* name) {
    engine::GameObject* panel = d.gameObject().FindChild("Panel");
    if (engine::GameObject* direct = panel->FindChild(name)) return *direct;
    return *panel->FindChild("Buttons")->FindChild(name);
  }
};

// However the message goes, its action runs exactly once.
TEST_F(MessageDialogsTest, AMessagesActionRunsOnceHoweverTheMessageGoes) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Unit& unit = world.Put(world.human(), 0, 0, 0);
  const struct {
    const char* how;
    std::function<void()> go;
  } ways[] = {
      {"its close control", [&] { Tap(Control(message(), "Close")); }},
      {"closed with the others", [&] { dialogs().CloseAllWindows(); }},
      {"a unit dragged", [&] { engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &unit); }},
      {"a screen change", [&] { engine::bus().Broadcast(MessageKinds::ON_SCREEN_CHANGE); }},
      {"another dialog", [&] { dialogs().OpenDialogTitles(); }},
      {"another message", [&] { dialogs().OpenDialogMessage("next"); }},
      {"another message through the port", [&] { FlowPorts::ShowMessage("next"); }},
      {"another message closing meanwhile", [&] {
         // Half a second into the fade out the message is replaced. Its action is still due then,
         // and must run neither twice nor not at all.
         dialogs().CloseAllWindows();
         world.advance(0.5f);
         dialogs().OpenDialogMessage("next");
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    int ran = 0;
    FlowPorts::ShowMessageThen("with an action", [&] { ++ran; });
    Settle();
    // Opening and fading in must not run the action; it waits for the message to go.
    ASSERT_EQ(ran, 0);
    way.go();
    // Two waits, 2.4 s together, leave time for a fade out and for whatever follows it, so a late
    // second run would be counted too.
    Settle();
    Settle();
    EXPECT_EQ(ran, 1);
    // Some of the ways leave another dialog open. Closing that one must not run the first action
    // again, and it gives the next case a clean start.
    dialogs().CloseAllWindows();
    Settle();
    EXPECT_EQ(ran, 1);
  }
}

TEST_F(MessageDialogsTest, AKeyWithoutTextShowsTheMissingTextMarker) {
  FlowPorts::ShowMessage(LSM::S(LocalStrings::None));
  EXPECT_EQ(message().text->text(), "N_T");
}

TEST_F(MessageDialogsTest, TheActionRunsWhenTheFadeOutEndsAndMayOpenTheNextMessage) {
  int second = 0;
  // The action opens a message in the very dialog that is just ending its fade out. The new text
  // and action must not be wiped or hidden by the rest of that closing.
  dialogs().OpenDialogMessage("first", [&] { dialogs().OpenDialogMessage("second", [&] { ++second; }); });
  Settle();
  message().Close();
  // At 0.9 s the fade out is still running and the first text stands. The 0.2 s that follow pass
  // the one-second mark, where the action runs.
  world.advance(0.9f);
  EXPECT_EQ(message().text->text(), "first");
  world.advance(0.2f);
  EXPECT_TRUE(Open(message()));
  EXPECT_EQ(message().text->text(), "second");
  // The second message has its own action, which must wait for its own closing.
  EXPECT_EQ(second, 0);
  message().Close();
  Settle();
  EXPECT_EQ(second, 1);
}

// Ending the turn is the message's action here, so the opponent's turn must not start while the
// message can still be read.
TEST_F(MessageDialogsTest, TheDegradationPerkEndsTheTurnOnlyWhenItsMessageHasGone) {
  CareerManager::Instance()->career.perks.perks = {PerksKinds::Degradation};
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  world.opponent().scienceCollection.Add(ScienceKinds::LaserWeapon);
  world.Put(world.human(), 4, 4, 0);
  // The cast is unchecked: it counts on the world having installed the test's AI manager, which
  // records how many turns were started.
  const auto turns = [] { return static_cast<TestAIManager*>(IAIManager::Instance())->turnsStarted; };
  ASSERT_TRUE(HumanActionCommands::UsePerk(PerksKinds::Degradation));
  ASSERT_TRUE(Open(message()));
  // Waiting alone must not end the turn, however long the message stays up.
  world.advance(3);
  EXPECT_EQ(turns(), 0);
  Tap(Control(message(), "Close"));
  // Brackets the end of the one-second fade: no turn has started at 0.9 s, and one has by 1.1 s.
  world.advance(0.9f);
  EXPECT_EQ(turns(), 0);
  world.advance(0.2f);
  EXPECT_EQ(turns(), 1);
  world.advance(5);
  EXPECT_EQ(turns(), 1);
}

// Row 3 is the first that counts as the opponent's half: a unit in row 2 leaves the normal
// background, one in row 3 brings the see-through one. A bonus or a derrick there counts just as a
// unit does.
TEST_F(MessageDialogsTest, TheSeeThroughBackgroundShowsWhenTheOpponentsHalfHoldsSomething) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  const struct {
    const char* what;
    std::function<void()> put;
    bool seeThrough;
  } cases[] = {
      {"nothing", [] {}, false},
      {"a unit in row 2", [&] { world.Put(world.human(), 0, 1, 2); }, false},
      {"a unit in row 3", [&] { world.Put(world.opponent(), 0, 4, 3); }, true},
      {"a bonus in row 5", [&] { world.cell(0, 5).place.bonus = BonusKinds::Heal; }, true},
      {"a derrick in row 4", [&] { world.cell(2, 4).place.oilDerrick = std::make_unique<CellOilDerrick>(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears units, bonuses and derricks before each case; a thing left from the case before would
    // keep the background see-through.
    world.DestroyAll(world.human());
    world.DestroyAll(world.opponent());
    for (Cell* cell : world.grid().cellsList) {
      cell->place.bonus = BonusKinds::None;
      cell->place.oilDerrick.reset();
    }
    c.put();
    dialogs().OpenDialogMessage("look");
    // Read without waiting, since the background is chosen as the dialog opens.
    EXPECT_EQ(message().BG->sprite(), c.seeThrough ? message().bgTransparent : message().bgNormal);
    dialogs().OpenDialogMessageTutorial("task");
    EXPECT_EQ(tutorial().BG->sprite(), c.seeThrough ? tutorial().bgTransparent : tutorial().bgNormal);
  }
}

TEST_F(MessageDialogsTest, DraggingAUnitClosesAMessageButNotTheTutorialsTask) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Unit& unit = world.Put(world.human(), 0, 0, 0);
  // Taken before either dialog opens, so the count at the end shows whether a dialog left its
  // listener behind.
  const std::size_t listeners = world.engine().bus().ListenerCount(MessageKinds::ON_UNIT_DRAG.name);
  dialogs().OpenDialogMessageTutorial("do this");
  Settle();
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &unit);
  Settle();
  // The drag may be the very thing the task asks for, so the task stays up through it.
  EXPECT_TRUE(Open(tutorial()));

  dialogs().OpenDialogMessage("a message");
  Settle();
  engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &unit);
  Settle();
  EXPECT_FALSE(Open(message()));
  // Hidden, it hears no drags.
  EXPECT_EQ(world.engine().bus().ListenerCount(MessageKinds::ON_UNIT_DRAG.name), listeners);
}

TEST_F(MessageDialogsTest, TheTutorialsTaskClicksWhenItHasFadedAndRunsItsAction) {
  int ran = 0;
  FlowPorts::ShowTutorialMessage("task", [&] { ++ran; });
  Settle();
  EXPECT_EQ(Clicks(), 0);
  // Closed directly and not by a tap, so the one click counted below comes from the dialog's own
  // going and not from a control.
  tutorial().Close();
  Settle();
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(Open(tutorial()));
}

TEST_F(MessageDialogsTest, AQuestionWithoutYesShowsOnlyNoWhichRunsItsActionAndCloses) {
  const struct {
    bool withNo;
  } cases[] = {{true}, {false}};
  // Opened with both answers first, to learn where the buttons stand side by side. The middle is
  // the average of their two positions.
  dialogs().OpenDialogYesNoQuestion("both?", [] {}, [] {});
  Settle();
  const float beside = question().bNo->transform().position().x;
  const float middle = (question().bYes->transform().position().x + beside) / 2;
  for (const auto& c : cases) {
    int no = 0;
    // The null second argument is what takes Yes away. The explicit std::function is needed
    // because a capturing lambda and nullptr have no common type for the conditional.
    FlowPorts::AskQuestion("hmm?", nullptr, c.withNo ? std::function<void()>([&] { ++no; }) : nullptr);
    Settle();
    EXPECT_FALSE(question().bYes->activeSelf());
    // Alone, No stands in the middle.
    EXPECT_NEAR(question().bNo->transform().position().x, middle, 1e-4f);
    Tap(Control(question(), "No"));
    Settle();
    // Without an action No still closes the question; there is simply nothing to run.
    EXPECT_EQ(no, c.withNo ? 1 : 0);
    EXPECT_FALSE(Open(question()));
  }
  // Once Yes is back, No has to return from the middle to its own place, or the two would be too
  // close.
  dialogs().OpenDialogYesNoQuestion("both again?", [] {}, nullptr);
  EXPECT_NEAR(question().bNo->transform().position().x, beside, 1e-4f);
}

// Yes adds 1 and No adds 10, so the sum tells them apart: 2 would mean Yes ran twice, and 11 that
// both ran. Any way of going other than the two buttons has to leave it at 0.
TEST_F(MessageDialogsTest, YesAndNoRunOnlyFromTheirButtons) {
  const struct {
    const char* how;
    std::function<void()> go;
    int ran;
    bool open;
  } ways[] = {
      {"Yes", [&] { Tap(Control(question(), "Yes")); }, 1, false},
      {"No", [&] { Tap(Control(question(), "No")); }, 10, false},
      {"the close control", [&] { Tap(Control(question(), "Close")); }, 0, false},
      {"closed with the others", [&] { dialogs().CloseAllWindows(); }, 0, false},
      {"another question", [&] { dialogs().OpenDialogYesNoQuestion("other?", nullptr, nullptr); }, 0, true},
      {"Yes twice", [&] {
         // The second tap comes before the fade has been waited out, and the answer must not count
         // again.
         Tap(Control(question(), "Yes"));
         Tap(Control(question(), "Yes"));
       },
       1, false},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    int ran = 0;
    dialogs().OpenDialogYesNoQuestion("sure?", [&] { ran += 1; }, [&] { ran += 10; });
    Settle();
    // The case of another question has hidden Yes by the time the last one runs, so opening with
    // an action has to bring it back.
    EXPECT_TRUE(question().bYes->activeSelf());
    way.go();
    Settle();
    EXPECT_EQ(ran, way.ran);
    EXPECT_EQ(Open(question()), way.open);
    dialogs().CloseAllWindows();
    Settle();
  }
}

// The answer's action reuses the dialog that the tap is closing. The closing must give way to the
// new question, which has no Yes action and so hides that button.
TEST_F(MessageDialogsTest, ADialogThatAnAnswerOpensStaysOpen) {
  dialogs().OpenDialogYesNoQuestion("first?", [&] { dialogs().OpenDialogYesNoQuestion("then?", nullptr, nullptr); },
                                    nullptr);
  Settle();
  Tap(Control(question(), "Yes"));
  Settle();
  EXPECT_TRUE(Open(question()));
  EXPECT_EQ(question().text->text(), "then?");
  EXPECT_FALSE(question().bYes->activeSelf());
}

}  // namespace
