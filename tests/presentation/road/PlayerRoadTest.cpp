// The player's whole road, headless, from a fresh data folder: the game is
// started, its screens' buttons are tapped where they are drawn, units and the
// HUD's new-unit slot are dragged onto the cells' views, and nothing acts but
// the simulated finger.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/flow/DifManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/IAIManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/PlayerManager.h"
#include "core/modes/WinConditions.h"
#include "presentation/dialogs/DialogsManager.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "tests/presentation/tutorial/TutorialStepTable.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/SimPointer.h"
#include "tests/support/World.h"
#include "text/LSM.h"

namespace {

using namespace tutorialtest;
using K = DialogScreenKinds;
using HK = HumanActionKind;
using LA = LevelActionKinds;

GameStates State() { return GameManager::Instance()->state; }
int StepNum() {
  const TutorialStepsProcessor& p = TutorialManager::Instance()->processor;
  return p.curStep ? p.curStep->num : -1;
}

LA ActionOf(HK kind) {
  switch (kind) {
    case HK::Move: return LA::Move;
    case HK::Merge: return LA::Merge;
    case HK::Attack: return LA::Attack;
    case HK::Heal: return LA::Heal;
    case HK::Bonus: return LA::TakeBonus;
    case HK::NewUnit: return LA::CreateNewUnit;
    case HK::Skip: return LA::SkipTurn;
  }
  return LA::None;
}

class PlayerRoad : public ::testing::Test {
 protected:
  PlayerRoad() { Phone(); }

  // A phone's screen, as the game is laid out on one.
  void Phone() { world.engine().input().screen = {1080, 1920}; }
  void Restart(std::uint64_t seed) {
    world.Restart(seed);
    Phone();
    ASSERT_TRUE(world.StartUp());
  }

  bool Current(K kind) const {
    const ScreenManager* s = ScreenManager::Instance();
    return s && s->currentScreen && s->currentScreen->kind == kind;
  }
  void WaitFor(K kind, float limit = 15) {
    for (float t = 0; t < limit && !Current(kind); t += 0.1f) world.advance(0.1f);
    ASSERT_TRUE(Current(kind)) << "screen " << static_cast<int>(kind) << " never opened";
  }
  // Past the screens' and dialogs' fades.
  void Settle(float seconds = 1.2f) { world.advance(seconds); }

  engine::GameObject& Dialogs() { return DialogsManager::Instance()->container->gameObject(); }
  // A control shown on the open dialogs, else on the current screen.
  engine::GameObject* Control(std::string_view name) {
    if (engine::GameObject* d = FindShown(Dialogs(), name)) return d;
    return FindShown(ScreenManager::Instance()->currentScreen->gameObject(), name);
  }
  void Press(std::string_view name) {
    engine::GameObject* c = Control(name);
    ASSERT_NE(c, nullptr) << "nothing named " << name << " is shown";
    world.Tap(*c);
  }
  void PressOn(std::string_view parent, std::string_view name) {
    engine::GameObject* p = Control(parent);
    ASSERT_NE(p, nullptr) << parent;
    engine::GameObject* c = FindShown(*p, name);
    ASSERT_NE(c, nullptr) << parent << "/" << name;
    world.Tap(*c);
  }
  bool DialogShown(std::string_view name) { return FindShown(Dialogs(), name) != nullptr; }
  // The tutorial's task on its message; empty when none is shown.
  std::string TaskShown() {
    engine::GameObject* task = FindShown(Dialogs(), "TutorialMessage");
    return task ? task->GetComponentInChildren<engine::UIText>()->text() : "";
  }

  SimPointer Finger() { return SimPointer(world.engine()); }
  engine::Vec3 At(const Cell& c) { return world.gridView->GetCellView(c.x(), c.y())->transform().position(); }

  // The action done as the player does it: a unit dragged onto its cell, the
  // slot's figure dragged onto the home row, the turn sign tapped.
  void Carry(const HumanAction& a) {
    switch (a.kind) {
      case HK::Skip:
        PressOn("TurnSign", "Skip");
        break;
      case HK::NewUnit: {
        engine::GameObject* slot = Control("NewUnitSlot");
        ASSERT_NE(slot, nullptr);
        Finger().Drag(world.MiddleOf(*slot), At(*a.cell));
        break;
      }
      default:
        Finger().Drag(At(*a.unit->place.cell), At(*a.cell));
    }
  }
  // A tap on one of the player's units, then its information closed.
  void ReadAboutAUnit(bool expectOpen) {
    const UnitPtr& u = world.human().units.units.front();
    Finger().Tap(At(*u->place.cell));
    Settle();
    ASSERT_EQ(DialogShown("UnitInfo"), expectOpen);
    if (!expectOpen) return;
    PressOn("UnitInfo", "Close");
    Settle();
  }
  // Time played until the player may act again.
  void PlayOn() {
    world.advance(0.7f);
    world.AdvanceToHumanTurn(60);
    EXPECT_EQ(BattleHarness::CheckInvariants(), "") << "in step " << StepNum();
  }

  // The first action of `kind` the gate lets through that scores lowest,
  // done by hand.
  bool Act(HK kind, const ActionScore& score = {}) {
    const std::optional<HumanAction> best = LowestLegal(kind, score);
    if (!best) return false;
    Carry(*best);
    PlayOn();
    return true;
  }

  // Every pointer action the step's gate refuses, tried where the board
  // offers one: nothing moves, no turn is taken, the step stays. (The kinds
  // no finger makes are the step tests' own.) Returns how many were tried.
  int TryWhatTheGateRefuses(int step) {
    const std::string_view allowed = kSteps[step].allowed;
    const auto refused = [allowed](LA a) { return allowed[static_cast<int>(a)] != 'x'; };
    int tried = 0;
    for (const HumanAction& a : RandomHuman::OfferedActions()) {
      if (!refused(ActionOf(a.kind))) continue;
      ++tried;
      SCOPED_TRACE("step " + std::to_string(step) + ", action " + std::to_string(static_cast<int>(a.kind)));
      const std::string board = BoardPicture(world);
      const int turn = GameManager::Instance()->turnsCounter.turn;
      Carry(a);
      world.advance(0.7f);
      EXPECT_EQ(BoardPicture(world), board);
      EXPECT_EQ(State(), GameStates::PlayerTurn);
      EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, turn);
      EXPECT_EQ(StepNum(), step);
    }
    if (refused(LA::OpenUnitInfo) && !world.human().units.units.empty()) {
      SCOPED_TRACE("step " + std::to_string(step) + ", a unit tapped");
      ++tried;
      ReadAboutAUnit(false);
      EXPECT_EQ(StepNum(), step);
    }
    return tried;
  }

  // Start-up from the data folder to the main menu, as the player sees it.
  void StartTheGame() {
    ASSERT_TRUE(world.StartUp());
    Settle();
  }
  // From the main menu, a single battle chosen page by page: the player's
  // race, the enemy's, the mode and the difficulty.
  void ChooseASurvivalBattleOnEasy() {
    Press("Training");
    WaitFor(K::SelectRace);
    Settle(0.5f);
    Press("Choose");  // Humans
    Settle(0.5f);
    Press("Choose");  // Aliens, the first enemy
    Settle(0.5f);
    Press("Choose");  // Survival, the first mode
    Settle(0.5f);
    Press("Prev");  // from Normal to Easy
    Press("Start");
    WaitFor(K::Map);
    Settle();
  }

  // One turn of a simple player: attack what can be attacked, else buy a
  // unit, else move forward, else skip; among equals, a seeded pick.
  void PlayATurn(std::mt19937_64& rng) {
    std::vector<HumanAction> legal = RandomHuman(0).LegalActions();
    const auto forward = [](const HumanAction& a) { return a.cell->y() - a.unit->place.cell->y(); };
    std::vector<HumanAction> picks;
    for (HK kind : {HK::Attack, HK::NewUnit, HK::Move}) {
      for (const HumanAction& a : legal) {
        if (a.kind == kind && (kind != HK::Move || forward(a) > 0)) picks.push_back(a);
      }
      if (!picks.empty()) break;
    }
    if (picks.empty()) picks.push_back({HK::Skip});
    Carry(picks[std::uniform_int_distribution<std::size_t>(0, picks.size() - 1)(rng)]);
    PlayOn();
  }

  World world{{.seed = 5, .startUp = true}};
};

TEST_F(PlayerRoad, FromAFreshStartTheTutorialIsPlayedByHandStepByStepToItsWinAndItsFlagSaved) {
  StartTheGame();
  ASSERT_FALSE(TutorialManager::Instance()->IsTrainFinished());
  Press("Career");
  WaitFor(K::Career);
  Settle();
  Press("StartMission");
  WaitFor(K::Map);
  Settle();
  ASSERT_EQ(GameModeManager::Instance()->CurrentMode, GameModes::Tutorial);
  ASSERT_EQ(StepNum(), 0);
  EXPECT_TRUE(DialogShown("TutorialMessage"));

  // What each of the first nine steps asks, done as it asks: an action of
  // that kind (the offer scoring lowest), or with none a unit read about.
  const struct {
    std::optional<HK> kind;
    int (*score)(const HumanAction&) = nullptr;
  } asked[] = {
      {HK::NewUnit, [](const HumanAction& a) { return DistanceTo(a, 2, 0); }},
      {HK::Move}, {std::nullopt}, {HK::Skip}, {HK::Merge}, {HK::Attack}, {HK::Heal}, {HK::Bonus}, {HK::Attack},
  };
  for (int n = 0; n < static_cast<int>(std::size(asked)); ++n) {
    SCOPED_TRACE("step " + std::to_string(n));
    ASSERT_EQ(StepNum(), n);
    EXPECT_EQ(TaskShown(), LSM::S(kSteps[n].message));
    EXPECT_GT(TryWhatTheGateRefuses(n), 0) << "nothing the gate refuses was on offer";
    if (asked[n].kind) {
      ASSERT_TRUE(Act(*asked[n].kind, asked[n].score));
    } else {
      ReadAboutAUnit(true);
      if (HasFatalFailure()) return;
    }
    ASSERT_EQ(StepNum(), n + 1);
  }
  EXPECT_EQ(TaskShown(), LSM::S(kSteps[9].message));
  TryWhatTheGateRefuses(9);
  // Toward the top half's middle cell, one move a turn.
  for (int turn = 0; turn < 20 && StepNum() == 9; ++turn) {
    ASSERT_TRUE(Act(HK::Move, [](const HumanAction& a) { return DistanceTo(a, 2, 3); }));
  }
  ASSERT_EQ(StepNum(), 10);
  EXPECT_EQ(TaskShown(), LSM::S(kSteps[10].message));
  TryWhatTheGateRefuses(10);
  for (int turn = 0; turn < 60 && State() == GameStates::PlayerTurn; ++turn) {
    if (Act(HK::Attack)) continue;
    if (Act(HK::Move, DistanceToNearestEnemy)) continue;
    ASSERT_TRUE(Act(HK::Skip));
  }
  ASSERT_EQ(State(), GameStates::PlayerWin);
  EXPECT_TRUE(TutorialManager::Instance()->processor.IsFinished);
  WaitFor(K::FinishScreenCareer);
  Settle();
  EXPECT_EQ(FindShown(ScreenManager::Instance()->currentScreen->gameObject(), "Title")
                ->GetComponent<engine::UIText>()
                ->text(),
            "You won!");
  Press("Next");
  WaitFor(K::Career);
  EXPECT_TRUE(Control("StartMission")) << "the career's next mission";

  // The game closed and opened again on the same data folder.
  Restart(9);
  EXPECT_TRUE(TutorialManager::Instance()->IsTrainFinished());
  EXPECT_NE(Control("Group2"), nullptr) << "the menu of a player past the tutorial";
}

TEST_F(PlayerRoad, ASurvivalBattleOnEasyChosenFromTheMenuIsWonByHandToItsResult) {
  StartTheGame();
  ChooseASurvivalBattleOnEasy();
  ASSERT_EQ(GameModeManager::Instance()->CurrentMode, GameModes::Survival);
  ASSERT_EQ(GameModeManager::Instance()->gameModeType, GameModeTypes::OneBattle);
  ASSERT_EQ(DifManager::Instance()->curDif->kind, DifKinds::Easy);
  ASSERT_EQ(IAIManager::Instance()->player->race.RaceKind(), RaceKinds::Aliens);
  std::mt19937_64 rng(5);
  for (int turn = 0; turn < 300 && State() == GameStates::PlayerTurn; ++turn) {
    PlayATurn(rng);
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(State(), GameStates::PlayerWin);
  EXPECT_GE(world.human().enemiesCounter.killedEnemiesCount,
            LevelManager::Instance()->winConditions->CountUnitsForWin());
  WaitFor(K::Finish);
  Settle(2.1f);
  EXPECT_NE(Control("PlayAgain"), nullptr) << "its buttons come";
  Press("Menu");
  WaitFor(K::MainMenu);
  EXPECT_EQ(State(), GameStates::NoGame);
}

// Given up from the main menu, reached by the map's menu button in the
// player's turn or while the opponent moves.
TEST_F(PlayerRoad, ABattleGivenUpFromTheMainMenuIsLostToItsResult) {
  for (const bool opponentsTurn : {false, true}) {
    SCOPED_TRACE(opponentsTurn ? "in the opponent's turn" : "in the player's turn");
    Restart(opponentsTurn ? 4 : 2);
    Settle();
    ChooseASurvivalBattleOnEasy();
    std::mt19937_64 rng(2);
    PlayATurn(rng);
    if (opponentsTurn) {
      Carry({HK::Skip});
      ASSERT_EQ(State(), GameStates::AITurn);
    }
    Press("Menu");
    ASSERT_TRUE(Current(K::MainMenu));
    Press("Capitulate");
    world.advance(0.1f);
    ASSERT_TRUE(DialogShown("Question"));
    EXPECT_EQ(State(), opponentsTurn ? GameStates::AITurn : GameStates::PlayerTurn) << "not before the answer";
    PressOn("Question", "Yes");
    EXPECT_EQ(State(), GameStates::AIWin);
    WaitFor(K::Finish);
    Settle(2.1f);
    EXPECT_EQ(State(), GameStates::AIWin) << "the opponent's turn does not take the battle back";
    EXPECT_NE(Control("PlayAgain"), nullptr);
  }
}

TEST_F(PlayerRoad, AGameClosedInTheMiddleOfABattleOpensItAgainFromTheSave) {
  StartTheGame();
  ChooseASurvivalBattleOnEasy();
  std::mt19937_64 rng(3);
  for (int turn = 0; turn < 4; ++turn) PlayATurn(rng);
  ASSERT_EQ(State(), GameStates::PlayerTurn);
  const std::string board = BoardPicture(world);
  const int turn = GameManager::Instance()->turnsCounter.turn;
  ASSERT_GT(turn, 0);
  ASSERT_FALSE(world.opponent().units.units.empty());

  Restart(8);
  Press("Resume");
  WaitFor(K::Map);
  EXPECT_EQ(State(), GameStates::PlayerTurn);
  EXPECT_EQ(GameModeManager::Instance()->CurrentMode, GameModes::Survival);
  EXPECT_EQ(DifManager::Instance()->curDif->kind, DifKinds::Easy);
  EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, turn);
  EXPECT_EQ(BoardPicture(world), board);
  // And it plays on by hand.
  PlayATurn(rng);
  EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, turn + 1);
}

}  // namespace
