/*
 * Drives the tutorial's steps on a sketched board and checks the gate, the pieces laid out, the
 * cursor and the move to the next step. The fixture starts a tutorial battle and hands the manager
 * a recording cursor and two HUD objects, so a test reads a log instead of watching an animation.
 * A lesson case sketches a board, queues its random picks, sets a step up and starts its
 * animation, then compares picture and log. Actions mostly reach the manager as broadcasts on the
 * world's bus, and the world's flow log shows which tasks, saves and refreshes followed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/board/MapGrid.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "engine/Random.h"
#include "presentation/tutorial/TutorialManager.h"
#include "tests/presentation/tutorial/TutorialStepTable.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/BoardSketch.h"
#include "tests/support/World.h"
#include "text/LSM.h"

namespace {

using namespace tutorialtest;

using LA = LevelActionKinds;
using Rows = std::vector<std::string_view>;
using Log = std::vector<std::string>;

TutorialManager& Manager() { return *TutorialManager::Instance(); }
TutorialStepsProcessor& Steps() { return Manager().processor; }
// Gives -1 while no step is current, as before the first StartTutorial or SetupStep.
int StepNum() { return Steps().curStep ? Steps().curStep->num : -1; }

// Names what the cursor was sent to: a cell view by its cell, anything else
// by its object's name.
class RecordingCursor : public ICursorAnimProcessor {
 public:
  explicit RecordingCursor(const MapGridView& board) : board_(&board) {}
  Log log;

  void PlayMoving(engine::Transform* from, engine::Transform* to) override {
    log.push_back("move " + Name(from) + " " + Name(to));
  }
  void PlayPoint(engine::Transform* at) override { log.push_back("point " + Name(at)); }
  void Stop() override { log.push_back("stop"); }

 private:
  // Matches by address against the board's cell views, so a cell reads as "(2,1)", while the HUD
  // pieces, which are no cell's transform, fall through to their object names such as TurnButton.
  std::string Name(const engine::Transform* t) const {
    for (const CellView* v : board_->cellsList) {
      if (&v->transform() == t) return "(" + std::to_string(v->coords->x) + "," + std::to_string(v->coords->y) + ")";
    }
    return t->gameObject().name;
  }
  const MapGridView* board_;
};

// A tutorial battle of the career's first mission on its empty board, with a
// cursor and the HUD's two pieces the cursor points at.
class TutorialTest : public ::testing::Test {
 protected:
  // The battle starts here but the tutorial does not: no step is current until a test calls
  // StartTutorial or SetupStep. The names given to the two scene objects are the ones the cursor
  // log shows.
  TutorialTest() {
    world.StartBattle(GameModes::Tutorial, GameModeTypes::Career, DifKinds::Easy, RaceKinds::Humans, RaceKinds::Aliens);
    Manager().cursorAnimProcessor = &cursor;
    Manager().hudNewUnitSlot = &world.engine().scene().CreateObject("NewUnitSlot").transform();
    Manager().hudTurnButton = &world.engine().scene().CreateObject("TurnButton").transform();
  }

  // Goes over the bus, so the tests also cover the manager's subscription to the message and not
  // just its ProcessLevelAction.
  void Report(LA action) { world.engine().bus().Broadcast(MessageKinds::ON_LEVEL_ACTION, action); }
  bool Gate(LA action) const { return LevelManager::Instance()->IsAvAction(action); }
  Log Tasks() const {
    Log out;
    for (const std::string& e : world.flow.log) {
      // The prefix is ten characters long, so substr(10) leaves the bare text of the task.
      if (e.rfind("Tutorial: ", 0) == 0) out.push_back(e.substr(10));
    }
    return out;
  }

  World world;
  // Declared after world because its initialiser reads world.gridView.
  RecordingCursor cursor{*world.gridView};
};

// ---- what each step is and what its gate lets through ----

TEST_F(TutorialTest, EachStepHasItsTaskItsActionAndItsGateWhateverTheState) {
  // Has to hold before the loop below, which dereferences GetStep(n) for each row of the table.
  ASSERT_EQ(Steps().factory.steps.size(), std::size(kSteps));
  for (int k = 0; k <= static_cast<int>(LA::ShowMessageHasNoPower); ++k) {
    EXPECT_FALSE(Gate(static_cast<LA>(k))) << "before the tutorial starts, kind " << k;
  }
  for (int n = 0; n < static_cast<int>(std::size(kSteps)); ++n) {
    const StepRow& row = kSteps[n];
    ITutorialStep& step = *Steps().factory.GetStep(n);
    EXPECT_EQ(step.num, n);
    EXPECT_EQ(step.message, row.message) << n;
    EXPECT_EQ(step.neededAction, row.needed) << n;
    // Set directly and not through SetupStep, which can lay units on the board. Just the gate is
    // under test here, and it must answer the same in both sides' turns.
    Steps().curStep = &step;
    for (GameStates state : {GameStates::PlayerTurn, GameStates::AITurn}) {
      GameManager::Instance()->state = state;
      for (int k = 0; k <= static_cast<int>(LA::ShowMessageHasNoPower); ++k) {
        // The kind's enum value is the index into the row's marks: step 1 has "...x.......", so
        // kind 3, Move, passes and the other ten are stopped.
        EXPECT_EQ(Gate(static_cast<LA>(k)), row.allowed[k] == 'x') << "step " << n << ", kind " << k;
      }
    }
  }
  // Steps are numbered 0 to 10, so 11 is past the end and step 10 has no successor; both lookups
  // answer null.
  EXPECT_EQ(Steps().factory.GetStep(11), nullptr);
  EXPECT_EQ(Steps().factory.GetNextStep(10), nullptr);
  EXPECT_TRUE(Steps().factory.HasNextStep(9));
  EXPECT_FALSE(Steps().factory.HasNextStep(10));
}

// ---- each step's board and cursor ----

struct LessonCase {
  const char* name;
  int step;
  // Rows run from the top of the board down, so the last string is row 0, and a token's position
  // within its string is x.
  Rows before;
  std::vector<int> draws;  // the step's random picks, in order
  // Picks index the neighbours column by column. For a unit on (2,1) the drawing steps count (1,0)
  // (1,1) (2,0) (3,0) (3,1): pick 2 gives (2,0), pick 3 moves on to (3,1) when (3,0) is taken, and
  // pick 4 goes round to (1,0) when (3,1) is taken.
  Rows after;
  Log cursor;
  // Runs after the board is sketched and before the step is set up, for a spent charge or a HUD
  // piece that is absent.
  void (*arrange)(World&) = nullptr;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const LessonCase& c, std::ostream* os) { *os << c.name; }

// Takes the charge from the tank on (2,1), so the step has something to restore: the expected
// picture reads h1+ and not h1*.
void SpendTheTank(World& w) { UnitCommonCommands::SpendCharge(*w.cell(2, 1).place.unit); }

// One empty row; six rows make up a sketched board.
constexpr std::string_view E = ". . . . .";

// The board as the earlier steps of the lesson leave it.
const LessonCase kLessons[] = {
    {"CreateUnitFromTheSlotToTheMiddleOfTheHomeRow",
     0,
     {E, E, E, E, E, E},
     {},
     {E, E, E, E, E, E},
     {"move NewUnitSlot (2,0)"}},
    {"MoveToARandomNeighbour",
     1,
     {E, E, E, E, E, ". . h0 . ."},
     {2},
     {E, E, E, E, E, ". . h0 . ."},
     {"move (2,0) (2,1)"}},
    {"UnitInfoPointsAtTheUnit", 2, {E, E, E, E, ". . h0 . .", E}, {}, {E, E, E, E, ". . h0 . .", E}, {"point (2,1)"}},
    {"SkipTurnPointsAtTheTurnButton",
     3,
     {E, E, E, E, ". . h0 . .", E},
     {},
     {E, E, E, E, ". . h0 . .", E},
     {"point TurnButton"}},
    {"MergeBringsASoldierBesideTheUnit",
     4,
     {E, E, E, E, ". . h0 . .", E},
     {2},
     {E, E, E, E, ". . h0 . .", ". . h0 . ."},
     {"move (2,1) (2,0)"}},
    {"AttackBringsAWeakSpentEnemyBesideTheTank",
     5,
     {E, E, E, E, E, ". . h1 . ."},
     {2},
     {E, E, E, E, ". . e0-1* . .", ". . h1 . ."},
     {"move (2,0) (2,1)"}},
    {"HealBringsABaseBesideTheWoundedTank",
     6,
     {E, E, E, E, ". . h1- . .", E},
     {4},
     {E, E, E, E, ". . h1-1 h4 .", E},
     {"move (3,1) (2,1)"}},
    {"BonusLiesBesideTheFirstLevelOneUnit",
     7,
     {E, E, E, E, ". . h1 . .", ". h4 . . ."},
     {0},
     {E, E, E, E, ". P h1 . .", ". h4 . . ."},
     {"move (2,1) (1,1)"}},
    {"AttackForUpgradeRechargesTheTankAndBringsAStrongerWeakEnemy",
     8,
     {E, E, E, E, ". h0 h1 . .", ". h4 . . ."},
     {},
     {E, E, E, ". e2-4* . . .", ". h0 h1+ . .", ". h4 . . ."},
     {"move (2,1) (1,2)"},
     SpendTheTank},
    {"GoToEnemyTerritoryPointsAtTheMiddleOfTheTopHalf",
     9,
     {E, E, E, ". h2 . . .", ". h0 . . .", ". h4 . . ."},
     {},
     {E, E, E, ". h2 . . .", ". h0 . . .", ". h4 . . ."},
     {"point (2,3)"}},
    {"DestroyEnemiesBringsThreeEnemiesIntoTheInnerRows",
     10,
     {E, E, E, ". h2 . . .", ". h0 . . .", ". h4 . . ."},
     {0, 16, 5},
     {E, ". . . . e0", E, ". h2 . . .", "e0 h0 e0 . .", ". h4 . . ."},
     {"stop"}},
};

// Boards the lesson does not lay out: the step takes the next free cell,
// never a taken one, and without one lays nothing and shows no cursor.
const LessonCase kUnsettled[] = {
    {"ATakenPickMovesOnToTheNextFreeNeighbour",
     4,
     {E, E, E, E, ". . h0 . .", ". . . e0 ."},
     {3},
     {E, E, E, E, ". . h0 h0 .", ". . . e0 ."},
     {"move (2,1) (3,1)"}},
    {"PastTheLastCandidateThePickGoesRound",
     4,
     {E, E, E, E, ". . h0 e0 .", E},
     {4},
     {E, E, E, E, ". . h0 e0 .", ". h0 . . ."},
     {"move (2,1) (1,0)"}},
    {"ABonusTakesTheCellAsAUnitDoes",
     6,
     {E, E, E, E, ". . h1- . .", ". . P . ."},
     {2},
     {E, E, E, E, ". . h1-1 . .", ". . P h4 ."},
     {"move (3,0) (2,1)"}},
    {"NoFreeNeighbourLaysNothingAndShowsNoCursor",
     4,
     {E, E, E, E, ". e0 h0 e0 .", ". e0 e0 e0 ."},
     {0},
     {E, E, E, E, ". e0 h0 e0 .", ". e0 e0 e0 ."},
     {}},
    {"AnEnemyFirstOnTheBoardIsPassedOverForThePlayersUnit",
     5,
     {E, E, "e0 . . . .", E, E, ". . h1 . ."},
     {2},
     {E, E, "e0 . . . .", E, ". . e0-1* . .", ". . h1 . ."},
     {"move (2,0) (2,1)"}},
    {"NoUnitOfThePlayerLeavesNothingToPointAt",
     2,
     {E, ". . e0 . .", E, E, E, E},
     {},
     {E, ". . e0 . .", E, E, E, E},
     {}},
    {"NoLevelOneUnitLaysNoBonus", 7, {E, E, E, E, ". . h0 h4 .", E}, {}, {E, E, E, E, ". . h0 h4 .", E}, {}},
    {"AttackForUpgradeWithoutAFreeNeighbourOnlyRecharges",
     8,
     {E, E, E, E, "h0 h0 . . .", "h1 h0 . . ."},
     {},
     {E, E, E, E, "h0 h0 . . .", "h1+ h0 . . ."},
     {},
     [](World& w) { UnitCommonCommands::SpendCharge(*w.cell(0, 0).place.unit); }},
    {"DestroyEnemiesWithTwoFreeInnerCellsBringsTwo",
     10,
     {E, "h0 h0 h0 h0 .", "h0 h0 h0 h0 h0", "h0 h0 h0 h0 h0", ". h0 h0 h0 h0", E},
     {1, 0},
     {E, "h0 h0 h0 h0 e0", "h0 h0 h0 h0 h0", "h0 h0 h0 h0 h0", "e0 h0 h0 h0 h0", E},
     {"stop"}},
    {"NoSlotNoCursor",
     0,
     {E, E, E, E, E, E},
     {},
     {E, E, E, E, E, E},
     {},
     [](World&) { Manager().hudNewUnitSlot = nullptr; }},
    {"NoTurnButtonNoCursor",
     3,
     {E, E, E, E, ". . h0 . .", E},
     {},
     {E, E, E, E, ". . h0 . .", E},
     {},
     [](World&) { Manager().hudTurnButton = nullptr; }},
};

class TutorialLesson : public TutorialTest, public ::testing::WithParamInterface<LessonCase> {};

// The last step picks from a shrinking list of the free cells in rows 1 to 4, column by column.
// With 18 free and picks 0, 16, 5: 0 takes (0,1), 16 is the last of the remaining 17, (4,4), and 5
// of the remaining 16 is (2,1), after (0,2) (0,3) (0,4) (1,3) (1,4).
TEST_P(TutorialLesson, LaysOutItsBoardShowsItsCursorAndTakesItsAction) {
  const LessonCase& c = GetParam();
  SketchBoard(world, c.before);
  if (c.arrange) c.arrange(world);
  // Queued before the step is set up, since laying out its board may already draw. Each call adds
  // one pick behind those already waiting.
  for (int d : c.draws) engine::Random::Script({d});
  Steps().SetupStep(c.step);
  Steps().curStep->StartStepAnimation();

  // Catches a step that draws less often than its case says. Even the case with no free neighbour
  // expects its one draw to be made.
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u) << "draws the step did not make";
  EXPECT_EQ(BoardPicture(world), Picture(c.after));
  EXPECT_EQ(cursor.log, c.cursor);
  EXPECT_EQ(BattleHarness::CheckInvariants(), "");
  const LA needed = Steps().curStep->neededAction;
  // Steps 9 and 10 wait for no action; the state of the board ends them, which the tests of the
  // top half and of the last enemy cover.
  if (needed == LA::None) return;
  // Whatever the board, the step lets its one action through and is done by it.
  EXPECT_TRUE(Gate(needed));
  // The report also brings in the following step with unscripted picks, so the board is not
  // compared after it.
  Report(needed);
  EXPECT_EQ(StepNum(), c.step + 1);
}

// These become part of the test names, so within one table they must be unique and made of letters
// and digits.
std::string CaseName(const ::testing::TestParamInfo<LessonCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Lesson, TutorialLesson, ::testing::ValuesIn(kLessons), CaseName);
INSTANTIATE_TEST_SUITE_P(Unsettled, TutorialLesson, ::testing::ValuesIn(kUnsettled), CaseName);

// ---- the run of the steps ----

TEST_F(TutorialTest, StartingBeginsAtTheFirstStepAndShowsItsTaskOnlyWhenAsked) {
  Manager().StartTutorial();
  EXPECT_EQ(StepNum(), 0);
  EXPECT_FALSE(Manager().IsFinished());
  EXPECT_EQ(Tasks(), Log{});
  EXPECT_EQ(cursor.log, Log{});
  // The map screen's tutorial HUD asks, when it appears.
  Steps().ShowCurrentTask();
  EXPECT_EQ(Tasks(), Log{"Create a soldier by dragging him onto the field"});
}

TEST_F(TutorialTest, OnlyTheNeededActionMovesOnAndEveryReportRefreshesTheHud) {
  Manager().StartTutorial();
  // Gives the second step a unit to point from. It does not complete step 0 by being placed; the
  // report below does.
  world.Put(world.human(), 0, 2, 0);
  const int refreshes = world.flow.Count("UPDATE_INTERFACE");
  // Not the action step 0 waits for: the step stays and the cursor is left alone, yet the HUD is
  // refreshed once.
  Report(LA::Move);
  EXPECT_EQ(StepNum(), 0);
  EXPECT_EQ(world.flow.Count("UPDATE_INTERFACE"), refreshes + 1);
  EXPECT_EQ(cursor.log, Log{});

  engine::Random::Script({3});  // the cursor's neighbour: (3,0) of (1,0) (1,1) (2,1) (3,0) (3,1)
  Report(LA::CreateNewUnit);
  EXPECT_EQ(StepNum(), 1);
  EXPECT_EQ(world.flow.Count("UPDATE_INTERFACE"), refreshes + 2);
  // The old step's cursor is stopped before the new one starts; in the other order the stop would
  // end the new pointer.
  EXPECT_EQ(cursor.log, (Log{"stop", "move (2,0) (3,0)"}));
  EXPECT_EQ(Tasks(), Log{"Go to the next cell"});
}

TEST_F(TutorialTest, ReportsMoveNothingBeforeTheStartOrOutsideATutorialBattle) {
  Report(LA::CreateNewUnit);
  EXPECT_EQ(StepNum(), -1);
  Manager().StartTutorial();
  // CreateNewUnit is the very action step 0 waits for, so it is the changed mode that keeps both
  // the step and the HUD still.
  GameModeManager::Instance()->CurrentMode = GameModes::Survival;
  const int refreshes = world.flow.Count("UPDATE_INTERFACE");
  Manager().ProcessLevelAction(LA::CreateNewUnit);
  EXPECT_EQ(StepNum(), 0);
  EXPECT_EQ(world.flow.Count("UPDATE_INTERFACE"), refreshes);
}

TEST_F(TutorialTest, TheTopHalfIsReachedByAUnitOfEitherSideOnItsMiddleCell) {
  Steps().SetupStep(9);
  // The right row but the wrong column, so the step must stay.
  world.Put(world.human(), 0, 1, 3);
  Report(LA::Move);
  EXPECT_EQ(StepNum(), 9);
  EXPECT_EQ(world.flow.Count("CloseAllWindows"), 1) << "every report closes the dialogs";
  world.Put(world.opponent(), 0, 2, 3);
  // Neither the action nor the side matters here: a skipped turn, reported while an opponent's
  // unit stands on (2,3), completes the step.
  Report(LA::SkipTurn);
  EXPECT_EQ(StepNum(), 10);
}

TEST_F(TutorialTest, TheLastEnemyDestroyedFinishesTheTutorialSavesItsFlagAndWinsTheBattle) {
  Manager().StartTutorial();
  // Jumps to the last step, whose setup brings three enemies. They are then cleared and one is put
  // back by hand, to show that a single survivor keeps the tutorial open.
  Steps().SetupStep(10);
  ASSERT_EQ(world.opponent().units.units.size(), 3u);
  world.DestroyAll(world.opponent());
  world.Put(world.opponent(), 0, 0, 4);
  Report(LA::Attack);
  EXPECT_FALSE(Manager().IsFinished()) << "one enemy is left";

  world.DestroyAll(world.opponent());
  // Marks the end of the log, so that Since(before) returns just what the finishing report caused,
  // with the save ahead of the HUD refresh.
  const std::size_t before = world.flow.log.size();
  Report(LA::Attack);
  EXPECT_TRUE(Manager().IsFinished());
  EXPECT_TRUE(Manager().IsTrainFinished());
  EXPECT_EQ(world.flow.Since(before), (Log{"CloseAllWindows", "Save", "UPDATE_INTERFACE"}));
  EXPECT_TRUE(LevelManager::Instance()->winConditions->IsPlayerWin());

  // Finished, the tutorial takes no more reports and shows no task.
  Report(LA::Move);
  Steps().ShowCurrentTask();
  // Still the same three entries: once finished, a report no longer even refreshes the HUD.
  EXPECT_EQ(world.flow.Since(before).size(), 3u);

  // The next tutorial battle starts the same steps again; the flag stays.
  Manager().StartTutorial();
  EXPECT_EQ(StepNum(), 0);
  EXPECT_FALSE(Manager().IsFinished());
  EXPECT_TRUE(Manager().IsTrainFinished());
}

TEST_F(TutorialTest, TheManagerServesTheFlowOnlyWhileItLives) {
  EXPECT_EQ(FlowPorts::tutorial, &Manager());
  EXPECT_EQ(FlowPorts::tutorialState, &Manager());
  auto& other = world.engine().scene().CreateObject("Other");
  // The second manager takes over the instance and the ports, which is why its destruction below
  // has something to clear.
  other.AddComponent<TutorialManager>().Initialize();
  // A service installed over it is not cleared by it.
  ScriptedTutorial scripted;
  // Replaces one of the two ports; tutorialState still belongs to the second manager.
  FlowPorts::tutorial = &scripted;
  world.engine().scene().Destroy(other);
  world.engine().scene().FlushDestroyed();
  EXPECT_EQ(FlowPorts::tutorial, &scripted);
  EXPECT_EQ(FlowPorts::tutorialState, nullptr);
  // The first manager still lives in the scene but is not put back as the instance.
  EXPECT_EQ(TutorialManager::Instance(), nullptr);
}

}  // namespace
