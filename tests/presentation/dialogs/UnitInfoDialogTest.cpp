/*
 * Tests the unit information dialog: the numbers, surfaces and figure it shows, its level buttons,
 * its parameter hints and the report it sends when it closes. It can be opened for a unit type
 * through the dialog manager or for a unit on the board through the flow port, and that choice
 * matters: the tests expect a report on closing only for a unit on the board. In the tutorial that
 * report can advance the current step, after which the task message is shown, so the fixture
 * records both the reports and whether that message was open when they arrived.
 */
#include "presentation/dialogs/PopUpDialogUnitInfo.h"

#include <gtest/gtest.h>

#include "engine/ClipPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/flow/SurfaceManager.h"
#include "core/flow/UnitsManager.h"
#include "engine/Engine.h"
#include "presentation/assets/UiArt.h"
#include "presentation/dialogs/PopUpDialogInfo.h"
#include "presentation/dialogs/PopUpDialogMessage.h"
#include "presentation/pools/PrefabsManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "tests/presentation/dialogs/DialogsFixture.h"
#include "text/LSM.h"
#include "text/TextCase.h"

namespace {

using K = PopUpDialogKinds;

// Melee rows run from half the power, rounded down but at least 1, up to the full power: 5 gives
// 2-5 and 9 gives 4-9. The others run from 1 to half the power: 7 gives 1-3. Where both ends meet,
// a single number is left, as for Distance with power 3. A City has a range or an empty text
// depending on the race's perk.
TEST(UnitInfoDamage, TheDamageRangeFollowsTheTypeThePowerAndTheRacesBase) {
  const struct {
    UnitType type;
    int power;
    RacePerks perk;
    const char* range;
  } cases[] = {
      {UnitType::Melee, 5, RacePerks::Deadness, "2-5"},      {UnitType::Melee, 2, RacePerks::Deadness, "1-2"},
      {UnitType::Melee, 1, RacePerks::Deadness, "1"},        {UnitType::Melee, 9, RacePerks::DistanceHeal, "4-9"},
      {UnitType::Distance, 6, RacePerks::RocketBase, "1-3"}, {UnitType::Distance, 3, RacePerks::RocketBase, "1"},
      {UnitType::Planes, 7, RacePerks::ContrAvia, "1-3"},    {UnitType::City, 10, RacePerks::RocketBase, "1-5"},
      {UnitType::City, 12, RacePerks::MovingBase, "1-6"},    {UnitType::City, 8, RacePerks::WaterRace, "1-4"},
      {UnitType::City, 12, RacePerks::DistanceHeal, ""},     {UnitType::City, 12, RacePerks::RepairUnits, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PopUpDialogUnitInfo::GetAttackDescr(c.type, c.power, c.perk), c.range)
        << static_cast<int>(c.type) << " of power " << c.power;
  }
}

class UnitInfoDialogTest : public DialogsFixture {
 protected:
  UnitInfoDialogTest() {
    listeners.Add(MessageKinds::ON_LEVEL_ACTION, [this](LevelActionKinds a) {
      reports.push_back(a);
      // Sampled inside the handler, because the order of report and task message cannot be seen
      // once both have happened. A later report overwrites the value, so it describes the latest
      // one.
      tutorialOpenAtReport = Open(Dialog<IPopUpDialog>(K::MessageTutorial));
    });
  }
  PopUpDialogUnitInfo& info() { return Dialog<PopUpDialogUnitInfo>(K::UnitInfo); }
  const sUnit& Type(UnitKinds k) { return UnitsManager::Instance()->dictionary->GetSUnit(k); }
  // Searches depth first, testing an object before its children, and returns the first match or
  // null. The tests dereference the result directly, so a renamed control would crash them rather
  // than fail a check.
  static engine::GameObject* FindNamed(engine::GameObject& from, const std::string& name) {
    if (from.name == name) return &from;
    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
      if (engine::GameObject* found = FindNamed(from.Child(i), name)) return found;
    }
    return nullptr;
  }
  // Counts one kind of action, since the listener stores whatever level actions arrive during the
  // test. The total runs over the whole test and is not reset between openings.
  int OpenUnitInfoReports() const {
    return static_cast<int>(std::count(reports.begin(), reports.end(), LevelActionKinds::OpenUnitInfo));
  }

  engine::Subscriptions listeners{world.engine().bus()};
  std::vector<LevelActionKinds> reports;
  bool tutorialOpenAtReport = false;
};

TEST_F(UnitInfoDialogTest, ATypeShowsItsTableValuesAndItsSurfacesWithTheirBonusSign) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  const struct {
    UnitKinds kind;
    const char *power, *attack, *move, *range;
    std::vector<SurfaceKinds> surfaces;
    // One entry for each surface, in the same order: 1 expects a plus icon, -1 a minus icon and 0
    // no icon.
    std::vector<int> signs;
  } cases[] = {
      {UnitKinds::Humans1, "1", "1", "1 st.", "1 st.", {SurfaceKinds::Ground, SurfaceKinds::Forest}, {0, 0}},
      {UnitKinds::Humans3, "4", "1-2", "1 st.", "2 st.",
       {SurfaceKinds::Ground, SurfaceKinds::Mountains, SurfaceKinds::Forest}, {0, 1, 0}},
      {UnitKinds::Humans4, "6", "1-3", "2 st.", "2 st.",
       {SurfaceKinds::Ground, SurfaceKinds::Mountains, SurfaceKinds::Water, SurfaceKinds::Forest}, {0, 1, -1, 0}},
      {UnitKinds::Humans5, "10", "1-5", "0 st.", "2 st.",
       {SurfaceKinds::Ground, SurfaceKinds::Mountains, SurfaceKinds::Forest}, {0, 1, 0}},
      {UnitKinds::Monsters5, "12", "-", "0 st.", "0 st.",
       {SurfaceKinds::Ground, SurfaceKinds::Mountains, SurfaceKinds::Forest}, {0, 1, 0}},
      {UnitKinds::Atlants1, "2", "1", "1 st.", "2 st.",
       {SurfaceKinds::Ground, SurfaceKinds::Forest, SurfaceKinds::Water}, {-1, -1, 1}},
      {UnitKinds::Atlants5, "8", "1-4", "1 st.", "2 st.", {SurfaceKinds::Water}, {1}},
  };
  // The same dialog is reopened for type after type without closing it by hand, so icons left over
  // from a type with more surfaces would be caught.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    dialogs().OpenDialogUnitInfo(Type(c.kind));
    EXPECT_EQ(info().tPower->text(), c.power);
    EXPECT_EQ(info().tAttack->text(), c.attack);
    EXPECT_EQ(info().tRadMove->text(), c.move);
    EXPECT_EQ(info().tRadAttack->text(), c.range);
    EXPECT_EQ(info().tName->text(), text::ToUpper(Type(c.kind).Name()));
    EXPECT_EQ(info().iLevel->sprite().path, "ui/levels/level" + std::to_string(Type(c.kind).level) + ".svg");
    const int n = static_cast<int>(c.surfaces.size());
    // All four slots are checked, so unused ones must be off. Three surfaces are expected at x =
    // -200, 0 and 200, two at -100 and 100, and a single one at 0.
    for (int i = 0; i < 4; ++i) {
      const engine::UIImage& icon = *info().iSurfaces[i];
      ASSERT_EQ(icon.gameObject().activeSelf(), i < n) << i;
      if (i >= n) continue;
      EXPECT_EQ(icon.sprite(), SurfaceManager::Instance()->assets->GetSprite(c.surfaces[i]));
      // Centred on 0, 2 d apart.
      EXPECT_FLOAT_EQ(icon.transform().localPosition().x, 200.0f * i - 100.0f * (n - 1));
      const engine::UIImage& sign = *info().iSurfaceBonuses[i];
      EXPECT_EQ(sign.gameObject().activeSelf(), c.signs[i] != 0);
      if (c.signs[i] != 0) {
        EXPECT_EQ(sign.sprite(), c.signs[i] > 0 ? UiArt::kBonusPlus : UiArt::kBonusMinus);
      }
    }
  }
}

TEST_F(UnitInfoDialogTest, AWoundedUnitShowsItsTypesPower) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Unit& u = world.Put(world.human(), 2, 1, 1);
  // Lowers the unit's own power to 1, so the 4 expected below can only come from its type. It is
  // the same 4 the table above lists for Humans3.
  u.power.power = 1;
  FlowPorts::dialogs->OpenUnitInfo(u);
  EXPECT_EQ(info().unit, &u);
  EXPECT_EQ(info().tPower->text(), "4");
}

TEST_F(UnitInfoDialogTest, TheLevelButtonsStepThroughTheRaceAndHideAtItsEnds) {
  dialogs().OpenDialogUnitInfo(Type(UnitKinds::Cosmo1));
  Settle();
  EXPECT_FALSE(info().bPrev->activeSelf());
  EXPECT_TRUE(info().bNext->activeSelf());
  // Levels count from 0, so four steps lead from Cosmo1 at level 0 to Cosmo5 at level 4, where the
  // next button must vanish.
  for (int level = 1; level <= 4; ++level) {
    Tap(*info().bNext);
    EXPECT_EQ(info().sUnit->level, level);
    EXPECT_EQ(info().sUnit->race, RaceKinds::Cosmo);
  }
  EXPECT_EQ(info().sUnit->kind, UnitKinds::Cosmo5);
  EXPECT_FALSE(info().bNext->activeSelf());
  EXPECT_TRUE(info().bPrev->activeSelf());
  Tap(*info().bPrev);
  EXPECT_EQ(info().sUnit->kind, UnitKinds::Cosmo4);
  // Four taps forward and one back, with one click sound for each.
  EXPECT_EQ(Clicks(), 5);
}

TEST_F(UnitInfoDialogTest, TheFigureComesFromThePoolAndGoesBackWhenTheTypeChangesAndAtTheClose) {
  dialogs().OpenDialogUnitInfo(Type(UnitKinds::Robots2));
  // Keeps the pointer to the first figure, because the dialog's field moves on to the next one
  // while this one is still to be checked.
  PrefabUnitView* first = info().prefabUnitView;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->unitKind, UnitKinds::Robots2);
  EXPECT_EQ(&first->transform().parent()->gameObject(), &info().unitPlace->gameObject());
  EXPECT_TRUE(first->gameObject().activeInHierarchy());
  EXPECT_EQ(first->GetComponent<engine::ClipPlayer>()->playing(), "Stand");
  info().ShowNext();
  EXPECT_EQ(info().prefabUnitView->unitKind, UnitKinds::Robots3);
  // The replaced figure is checked only after this short wait; the field already points to its
  // successor at once.
  world.advance(0.35f);
  EXPECT_FALSE(first->gameObject().activeSelf());

  // Saved before closing, since the close clears the dialog's field immediately and the figure
  // could no longer be reached through it.
  PrefabUnitView* shown = info().prefabUnitView;
  info().Close();
  EXPECT_EQ(info().prefabUnitView, nullptr);  // gone at the start of the fade-out
  Settle();
  EXPECT_FALSE(shown->gameObject().activeSelf());
}

TEST_F(UnitInfoDialogTest, ClosingReportsOpenUnitInfoAtTheEndOfTheFadeHoweverItCloses) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Unit& u = world.Put(world.human(), 0, 2, 1);
  FlowPorts::dialogs->OpenUnitInfo(u);
  Settle();
  Tap(*FindNamed(info().gameObject(), "Close"));
  // Stops short of the end of the fade to show that the report is not sent when the button is
  // tapped.
  world.advance(0.9f);
  EXPECT_EQ(OpenUnitInfoReports(), 0);
  Settle();
  EXPECT_EQ(OpenUnitInfoReports(), 1);

  // Closed by another dialog's opener: still reported, once, and the dialog
  // the player opened stays open.
  FlowPorts::dialogs->OpenUnitInfo(u);
  Settle();
  dialogs().OpenDialogTitles();
  Settle();
  EXPECT_EQ(OpenUnitInfoReports(), 2);
  EXPECT_TRUE(Open(Dialog<PopUpDialogTitles>(K::Titles)));
  // A hidden dialog told to close reports nothing.
  dialogs().CloseAllWindows();
  Settle();
  Settle();
  EXPECT_EQ(OpenUnitInfoReports(), 2);
}

TEST_F(UnitInfoDialogTest, ATypeShownOnAMenuScreenReportsNothingWhenItCloses) {
  // A tutorial left at the step that waits for a unit's information: the
  // career screen's race figure is no answer to it.
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Tutorial);
  TutorialStepsProcessor& steps = TutorialManager::Instance()->processor;
  steps.StartTutorial();
  // Puts the tutorial on the step a report would complete. The step number still being 2 at the
  // end shows that nothing reached it.
  steps.SetupStep(2);
  dialogs().OpenDialogUnitInfo(Type(UnitKinds::Humans1));
  Settle();
  info().Close();
  Settle();
  EXPECT_EQ(OpenUnitInfoReports(), 0);
  EXPECT_EQ(steps.curStep->num, 2);
  EXPECT_FALSE(Open(Dialog<PopUpDialogMessageTutorial>(K::MessageTutorial)));
}

TEST_F(UnitInfoDialogTest, InTheTutorialTheReportComesFirstThenTheTaskOfTheStepReached) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Tutorial);
  TutorialStepsProcessor& steps = TutorialManager::Instance()->processor;
  steps.StartTutorial();
  steps.SetupStep(2);  // the step that waits for the unit information
  Unit& u = world.Put(world.human(), 0, 2, 1);
  FlowPorts::dialogs->OpenUnitInfo(u);
  Settle();
  // One close sets off a chain: the fade ends, the report goes out, the tutorial moves from step 2
  // to step 3, and the task dialog opens with the new step's message.
  info().Close();
  Settle();
  EXPECT_EQ(OpenUnitInfoReports(), 1);
  ASSERT_EQ(steps.curStep->num, 3);
  auto& task = Dialog<PopUpDialogMessageTutorial>(K::MessageTutorial);
  EXPECT_TRUE(Open(task));
  EXPECT_EQ(task.text->text(), LSM::S(steps.curStep->message));

  // A step that does not wait for it: the task shows again after the report.
  steps.SetupStep(0);
  // The task is still open from the first half. Closing it makes the final check prove that it was
  // opened again, and lets the flag show that it was not yet open when the report came.
  task.Close();
  Settle();
  FlowPorts::dialogs->OpenUnitInfo(u);
  Settle();
  info().Close();
  Settle();
  EXPECT_EQ(OpenUnitInfoReports(), 2);
  EXPECT_FALSE(tutorialOpenAtReport);
  EXPECT_TRUE(Open(task));
  EXPECT_EQ(task.text->text(), LSM::S(steps.curStep->message));
}

TEST_F(UnitInfoDialogTest, TappingAParameterNamesItInThePanelThatATapOrTheCloseHides) {
  dialogs().OpenDialogUnitInfo(Type(UnitKinds::Aliens2));
  Settle();
  UnitParDescrView& panel = *info().parDescrView;
  EXPECT_FALSE(panel.gameObject().activeSelf());
  // Pairs the name of a control with the string expected in the panel when that control is tapped.
  const struct {
    const char* control;
    LocalStrings text;
  } params[] = {{"Label_UnitInfo_Power", LocalStrings::Label_UnitInfo_Power},
                {"Label_UnitInfo_Attack", LocalStrings::Label_UnitInfo_Attack},
                {"Label_UnitInfo_RadMove", LocalStrings::Label_UnitInfo_RadMove},
                {"Label_UnitInfo_RadAttack", LocalStrings::Label_UnitInfo_RadAttack}};
  for (const auto& p : params) {
    Tap(*FindNamed(info().gameObject(), p.control));
    ASSERT_TRUE(panel.gameObject().activeSelf()) << p.control;
    EXPECT_EQ(panel.text->text(), LSM::S(p.text));
    // Runs a frame between the tap that opens the panel and the one that closes it.
    Frame();
    Tap(panel.gameObject());  // over the badges, the panel takes the tap
    EXPECT_FALSE(panel.gameObject().activeSelf());
  }
  // Adds a hint whose key matches no string and calls it directly, without a tap. The panel must
  // then show the fallback text N_T.
  auto& odd = FindNamed(info().gameObject(), "Label_UnitInfo_Power")->AddComponent<UnitParView>();
  odd.parID = "Label_UnitInfo_NoSuchKey";
  odd.unitInfoDialog = &panel;
  odd.ShowDescr();
  EXPECT_EQ(panel.text->text(), "N_T");
  // Closing hides the hint panel in the same call, with no wait for the fade.
  info().Close();
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

}  // namespace
