/*
 * Plays battles in a test world and checks that the pieces of the battle screen follow the rules
 * and the messages on the bus. Most tests begin a battle, open the map screen, change the game's
 * state and broadcast the matching message, because a bare change of a counter does not announce
 * itself. They then read a piece's text, picture or visibility. The turn sign, the unit slot and
 * the tutorial cursor are also followed through whole actions, including a drag onto the board and
 * a restart from a save.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/waves/I_AI_WaveGenerationEst.h"
#include "core/board/MapGrid.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/LevelManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/modes/LevelActionsProcessor.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "engine/ClipPlayer.h"
#include "presentation/hud/HudArt.h"
#include "presentation/hud/HudPieces.h"
#include "presentation/hud/PerksPanel.h"
#include "presentation/screens/ScreenManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "presentation/views/UnitFigures.h"
#include "tests/presentation/hud/HudTestSupport.h"
#include "tests/support/SimPointer.h"

namespace {

using namespace hudtest;

int Count(const std::vector<Sounds>& played, Sounds s) {
  return static_cast<int>(std::count(played.begin(), played.end(), s));
}

// A battle of `mode` begun as the selection screen begins one, on the map.
class BattleHudTest : public ::testing::Test {
 protected:
  // The battle comes first, since the screen chooses its pieces by the current mode when it opens.
  void Begin(GameModes mode) {
    world.StartBattle(mode);
    world.OpenScreen(DialogScreenKinds::Map);
  }
  void Refresh() { engine::bus().Broadcast(MessageKinds::UPDATE_INTERFACE); }
  PlayerTurnInfo& Sign() { return Piece<PlayerTurnInfo>(world); }
  // The sign has no flag of its own to ask, so its picture tells whose turn it shows.
  bool EnemySign() { return Sign().image->sprite() == HudArt::kTurnEnemy; }

  World world;
};

TEST_F(BattleHudTest, EachModeShowsItsOwnGoalCounterAndOnlyThePiecesItUses) {
  // One row for each mode, with the pieces expected in it. The new-unit slot and the opponent's
  // energy are left out of the table, as their visibility is read from the mode's own settings
  // below.
  const struct {
    GameModes mode;
    bool kills, derricks, people, tactics, science, tutorial;
  } cases[] = {
      {GameModes::Survival, true, false, false, false, false, false},
      {GameModes::OilCapture, false, true, false, false, false, false},
      {GameModes::Tactics, false, false, false, true, false, false},
      {GameModes::Towns, false, false, true, false, false, false},
      {GameModes::Science, false, false, false, false, true, false},
      {GameModes::Tutorial, false, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Begin(c.mode);
    EXPECT_EQ(Shown(Piece<PlayerKilledEnemiesCounter>(world)), c.kills);
    EXPECT_EQ(Shown(Piece<PlayerCapturedDerricksCounter>(world)), c.derricks);
    EXPECT_EQ(Shown(Piece<PlayerCapturedPeopleCounter>(world)), c.people);
    EXPECT_EQ(Shown(Piece<PlayerTacticsCouner>(world)), c.tactics);
    EXPECT_EQ(Shown(Piece<PlayerScienceCounterView>(world)), c.science);
    EXPECT_EQ(Shown(Piece<TutorialInfoButton>(world)), c.tutorial);
    EXPECT_TRUE(Shown(Piece<PlayerEnergyCounter>(world)));
    EXPECT_TRUE(Shown(Sign()));
    const sGameMode& row = GameModeManager::Instance()->GetCurGameMode();
    EXPECT_EQ(Shown(Piece<PlayerNewUnitView>(world)), row.isAvNewPlayerUnits);
    EXPECT_EQ(Shown(Piece<AIEnergyCounter>(world)), row.waveEstimator->IsAvNewUnits());
    // Leaves the map, so that the next mode opens it afresh.
    world.OpenScreen(DialogScreenKinds::MainMenu);
  }
}

TEST_F(BattleHudTest, TheSurvivalCounterCountsDownToZeroAndNeverBelow) {
  Begin(GameModes::Survival);
  const int needed = LevelManager::Instance()->winConditions->CountUnitsForWin();
  // Keeps the values below meaningful: with more than one kill needed, needed - 1 is still short
  // of the goal.
  ASSERT_GT(needed, 1);
  auto& counter = Piece<PlayerKilledEnemiesCounter>(world);
  // Goes up to the goal and past it. With 5 needed, 4 kills leave "1", 5 leave "0", and 8 would
  // give -3 but still show "0".
  for (const int killed : {0, 1, needed - 1, needed, needed + 3}) {
    SCOPED_TRACE(killed);
    world.human().enemiesCounter.killedEnemiesCount = killed;
    engine::bus().Broadcast(MessageKinds::ON_ENEMY_COUNTER_CHANGE);
    EXPECT_EQ(counter.value->text(), std::to_string(std::max(needed - killed, 0)));
  }
}

TEST_F(BattleHudTest, TwoNumberCountersFollowTheirChannelsWhileShown) {
  Begin(GameModes::Towns);
  auto& people = Piece<PlayerCapturedPeopleCounter>(world);
  // Only the form is checked, a slash and no spaces, because the numbers depend on the battle that
  // was set up.
  const std::string before = people.value->text();
  EXPECT_NE(before.find('/'), std::string::npos);
  EXPECT_EQ(before.find(' '), std::string::npos);
  EXPECT_EQ(CounterText(3, 12), "3/12");
  // Hidden in another mode, it stops listening.
  Begin(GameModes::Survival);
  // Written after the new battle has opened its screen. Had the hidden counter still been
  // listening, the broadcast would overwrite this text.
  people.value->SetText("stale");
  engine::bus().Broadcast(MessageKinds::ON_TOWN_CAPTURE);
  EXPECT_EQ(people.value->text(), "stale");
}

TEST_F(BattleHudTest, TheSignSkipsOnlyInTheHumansTurnThroughTheRulesEntry) {
  Begin(GameModes::Survival);
  ASSERT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  EXPECT_FALSE(EnemySign());
  std::vector<LevelActionKinds> actions;
  // Declared after the vector its handler writes to, so it is destroyed first.
  engine::Subscriptions heard(engine::bus());
  heard.Add(MessageKinds::ON_LEVEL_ACTION, [&](LevelActionKinds k) { actions.push_back(k); });

  // The opponent's turn: nothing, not even a click.
  GameManager::Instance()->state = GameStates::AITurn;
  // The state is forced by hand, without the messages of a real turn change, so what refuses the
  // skip here is the check inside NextTurn.
  Sign().NextTurn();
  EXPECT_EQ(Count(world.sounds.played, Sounds::Click), 0);
  EXPECT_TRUE(actions.empty());
  GameManager::Instance()->state = GameStates::PlayerTurn;

  Sign().NextTurn();
  EXPECT_EQ(Count(world.sounds.played, Sounds::Click), 1);
  EXPECT_EQ(actions, std::vector<LevelActionKinds>{LevelActionKinds::SkipTurn});
  EXPECT_TRUE(EnemySign());  // the turn's end switches it at once
  // Lets the opponent's turn play out; the sign must come back by itself.
  world.AdvanceToHumanTurn();
  EXPECT_FALSE(EnemySign());
}

TEST_F(BattleHudTest, TheSignIsRefusedWhileTheTurnsEndIsPending) {
  Begin(GameModes::Survival);
  // Claims the end of the turn without finishing it. The state still says PlayerTurn, so the sign
  // can't go by the state alone and has to respect this claim as well.
  ASSERT_TRUE(PlayerManager::Instance()->TryBeginTurnEnd());
  Sign().NextTurn();
  EXPECT_EQ(Count(world.sounds.played, Sounds::Click), 0);
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
}

// A gate that refuses the skip, as the tutorial's steps do.
class NoSkip : public ILevelActionsProcessor {
 public:
  // Refuses one action and allows the others, so a failure can only come from the skip.
  bool IsAvAction(LevelActionKinds action) const override { return action != LevelActionKinds::SkipTurn; }
};

TEST_F(BattleHudTest, TheSignStaysTheEnemysWhileTheGateRefusesTheSkip) {
  Begin(GameModes::Survival);
  // Swapping the gate sends no message, so Refresh is needed before the sign looks again. It then
  // shows the enemy's picture although it is still the player's turn: the picture means "can't
  // skip now".
  LevelManager::Instance()->levelActionsProcessor = std::make_unique<NoSkip>();
  Refresh();
  EXPECT_TRUE(EnemySign());
  Sign().NextTurn();
  EXPECT_EQ(Count(world.sounds.played, Sounds::Click), 0);
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
}

TEST_F(BattleHudTest, TheNewUnitSlotFollowsTheEnergyAndKeepsItsFigure) {
  Begin(GameModes::Survival);
  auto& slot = Piece<PlayerNewUnitView>(world);
  ASSERT_NE(slot.prefabUnitView, nullptr);
  // Kept to show that a change of energy only repaints the slot's background; the figure must stay
  // the same object and not be built again.
  PrefabUnitView* figure = slot.prefabUnitView;
  EXPECT_EQ(figure->transform().parent(), slot.unitPlace);
  world.human().energy.ResetCounter();
  engine::bus().Broadcast(MessageKinds::ON_PLAYER_ENERGY_CHANGE);
  EXPECT_EQ(slot.bg->sprite(), HudArt::kSlotOff);
  world.human().energy.Complete();
  engine::bus().Broadcast(MessageKinds::ON_PLAYER_ENERGY_CHANGE);
  EXPECT_EQ(slot.bg->sprite(), HudArt::kSlotOn);
  EXPECT_EQ(slot.prefabUnitView, figure);
  // Another race: another figure.
  world.OpenScreen(DialogScreenKinds::MainMenu);
  // The player's race changes from the battle before, so the slot has to fill itself with a figure
  // of another kind.
  world.StartBattle(GameModes::Survival, GameModeTypes::OneBattle, DifKinds::Norm, RaceKinds::Robots,
                    RaceKinds::Humans);
  world.OpenScreen(DialogScreenKinds::Map);
  ASSERT_NE(slot.prefabUnitView, nullptr);
  EXPECT_NE(slot.prefabUnitView->unitKind, figure->unitKind);
}

TEST_F(BattleHudTest, AScienceNoticeForTheOpponentLeavesTheBarAlone) {
  Begin(GameModes::Science);
  auto& science = Piece<PlayerScienceCounterView>(world);
  // A picture the game does not use. While it stays, the bar has not been repainted; once it is
  // replaced, it has.
  science.buttonImage->SetSprite(engine::Sprite{"marker.svg"});
  // The message carries the player it is about. The same notice for the human, sent next, does
  // repaint the button.
  engine::bus().Broadcast(MessageKinds::ON_SCIENCE_COUNTER_UP, &world.opponent());
  EXPECT_EQ(science.buttonImage->sprite().path, "marker.svg");
  engine::bus().Broadcast(MessageKinds::ON_SCIENCE_COUNTER_UP, &world.human());
  EXPECT_EQ(science.buttonImage->sprite(), HudArt::kScienceButton);
  EXPECT_FALSE(science.barAnimator->GetBool("NewScience"));
  // Enough for the next science: the button says so and bumps.
  world.human().scienceCounter.curPoints = ScienceCommandsProcessor::GetNextSciencePrice(world.human());
  engine::bus().Broadcast(MessageKinds::ON_SCIENCE_COUNTER_UP, &world.human());
  EXPECT_EQ(science.buttonImage->sprite(), HudArt::kScienceButtonNew);
  EXPECT_TRUE(science.barAnimator->GetBool("NewScience"));
}

TEST_F(BattleHudTest, AFigureDraggedFromTheSlotOntoTheHomeRowBecomesAUnit) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  // Gives the whole board plain ground, so the terrain drawn for the battle can't stand in the way
  // of the chosen cell.
  for (Cell* c : world.grid().cellsList) c->surf.Setup(SurfaceKinds::Ground, 0);
  world.Put(world.human(), 4, 4, 1);
  world.Put(world.opponent(), 0, 2, 5);
  // Without full energy the slot has no unit to give, and the drag would have nothing to place.
  world.human().energy.Complete();
  world.OpenScreen(DialogScreenKinds::Map);
  // Lays the screen out before the middle of the slot is asked for.
  world.Render();
  // Taken after the unit was put on the board by hand, so the increase of one comes from the drag
  // alone.
  const std::size_t before = world.human().units.units.size();
  auto& slot = Piece<PlayerNewUnitView>(world);
  const engine::Vec3 home = slot.unitPlace->localPosition();
  SimPointer finger(world.engine());
  finger.Drag(world.MiddleOf(slot.gameObject()),
              static_cast<CellView*>(world.cell(2, 0).View())->transform().position());
  world.advance(0.5f);
  EXPECT_EQ(world.human().units.units.size(), before + 1);
  EXPECT_TRUE(world.cell(2, 0).place.HasUnit());
  EXPECT_EQ(slot.unitPlace->localPosition().x, home.x);  // the figure is back in its slot
  EXPECT_EQ(slot.unitPlace->localPosition().y, home.y);
}

// The game started again on the battle of its save: the slot shows what the
// saved energy allows, as it does at every turn of a battle, and the finger
// finds it so.
TEST(BattleHudAfterARestore, TheSlotFollowsTheRestoredEnergy) {
  // Two independent runs, each with its own world. The second saves with the energy untouched,
  // which shows that the slot follows the saved value and not a fixed picture after a restart.
  for (const bool spent : {true, false}) {
    SCOPED_TRACE(spent ? "saved after a purchase" : "saved with the energy full");
    World world({.startUp = true});
    world.engine().input().screen = {1080, 1920};
    ASSERT_TRUE(world.StartUp());
    world.StartBattle(GameModes::Survival);
    world.OpenScreen(DialogScreenKinds::Map);
    if (spent) {
      Cell* home = nullptr;
      for (Cell* c : world.grid().cellsList) {
        // The first free cell of row 0 in list order; the check on home keeps later ones from
        // replacing it.
        if (!home && c->y() == 0 && c->place.IsTotallyFree()) home = c;
      }
      ASSERT_NE(home, nullptr);
      SimPointer(world.engine())
          .Drag(world.MiddleOf(Piece<PlayerNewUnitView>(world).gameObject()),
                static_cast<CellView*>(home->View())->transform().position());
      world.advance(0.7f);
      // The save is to be taken in the player's turn, with the purchase paid for and the energy
      // still too low for another unit. The check below makes sure of that.
      world.AdvanceToHumanTurn();
      ASSERT_FALSE(world.human().energy.IsAvNewUnit());
    }
    world.Restart(2);
    // Set again for the restarted game, before it starts up and lays out its screens.
    world.engine().input().screen = {1080, 1920};
    ASSERT_TRUE(world.StartUp());
    world.advance(1.5f);
    world.Tap(*FindShown(ScreenManager::Instance()->currentScreen->gameObject(), "Resume"));
    world.advance(1.5f);
    ASSERT_EQ(ScreenManager::Instance()->currentScreen->kind, DialogScreenKinds::Map);
    // Makes sure the restored energy is right first, so a failure below is the slot's and not the
    // save's.
    ASSERT_EQ(world.human().energy.IsAvNewUnit(), !spent);

    // Looked up only now, after the restart, so it is the slot of the restored game.
    auto& slot = Piece<PlayerNewUnitView>(world);
    EXPECT_EQ(slot.bg->sprite(), spent ? HudArt::kSlotOff : HudArt::kSlotOn);
    ASSERT_NE(slot.prefabUnitView, nullptr);
    // The figure's clip must agree with the background: it stands idle when a unit can be bought
    // and is still when not.
    EXPECT_EQ(slot.prefabUnitView->GetComponent<engine::ClipPlayer>()->playing(),
              spent ? UnitViewImageAnimKindsDBNames::NoAnim : UnitViewImageAnimKindsDBNames::Stand);
  }
}

// The cursor port, as the tutorial's cursor will serve it.
class CursorLog : public ICursorAnimProcessor {
 public:
  // Logs both ends of each movement. Pointing is ignored, as the test asks only where the cursor
  // starts from and whether it was stopped.
  void PlayMoving(engine::Transform* from, engine::Transform* to) override { moves.push_back({from, to}); }
  void PlayPoint(engine::Transform*) override {}
  void Stop() override { ++stops; }
  std::vector<std::pair<engine::Transform*, engine::Transform*>> moves;
  int stops = 0;
};

TEST_F(BattleHudTest, TheTutorialMapShowsTheTaskAndRunsTheCursorFromTheSlotWhileOpen) {
  CursorLog cursor;
  TutorialManager& tutorial = *TutorialManager::Instance();
  // Set before the tutorial starts, so movements from its first step are caught.
  tutorial.cursorAnimProcessor = &cursor;
  world.StartBattle(GameModes::Tutorial);
  tutorial.StartTutorial();
  // The length of the log before the map opens is the index of the next entry, so at(logged) reads
  // the first line this opening writes.
  const std::size_t logged = world.flow.log.size();
  world.OpenScreen(DialogScreenKinds::Map);
  ASSERT_TRUE(Shown(Piece<InterfaceViewTutorialAnimationComp>(world)));
  // rfind from position 0 returns 0 only if the text begins with the prefix; the task's own
  // wording is left open.
  EXPECT_EQ(world.flow.log.at(logged).rfind("Tutorial: ", 0), 0u);
  ASSERT_FALSE(cursor.moves.empty());
  EXPECT_EQ(cursor.moves.back().first, Piece<PlayerNewUnitView>(world).unitPlace);
  // Counts are compared with those from before each screen change, not with fixed numbers, since
  // opening a screen may stop or move the cursor more than once.
  const int stops = cursor.stops;
  world.OpenScreen(DialogScreenKinds::MainMenu);
  EXPECT_GT(cursor.stops, stops);
  // Back again: the task once more, the cursor restarted.
  const std::size_t moves = cursor.moves.size();
  world.OpenScreen(DialogScreenKinds::Map);
  EXPECT_GT(cursor.moves.size(), moves);
  // The cursor is a local object and the manager holds only its address, which must not outlast
  // this test.
  tutorial.cursorAnimProcessor = nullptr;
}

}  // namespace
