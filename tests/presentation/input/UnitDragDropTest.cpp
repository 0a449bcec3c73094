/*
 * Drags the human's units across the board and checks the action that follows and the moment the
 * turn ends. Handlers on the bus record each announced action, the game state at that instant and
 * the number of drop messages. Attack, merge and taking a bonus resolve at once but hold back the
 * turn's end for 0.6 seconds, while move and heal end it immediately. Damage is scripted through
 * the random source, so results are exact, and the remaining tests cover gestures that must not
 * act.
 */
#include <gtest/gtest.h>

#include "core/board/MapGrid.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Random.h"
#include "presentation/views/CellView.h"
#include "tests/support/SimPointer.h"
#include "tests/support/World.h"

namespace {

// A running Survival battle on an empty Ground board, the human to move.
void ClearBoard(World& w, bool keepABase) {
  // The start of the battle fills the board, so the clearing has to come after it.
  w.StartBattle(GameModes::Survival);
  w.DestroyAll(w.human());
  for (Cell* c : w.grid().cellsList) {
    c->surf.Setup(SurfaceKinds::Ground);
    c->place.RemBonus();
  }
  if (keepABase) w.Put(w.human(), 4, 4, 0);  // so the battle is not lost
}

// A Survival battle whose board is cleared for each test's own units.
class UnitDragDropTest : public ::testing::Test {
 protected:
  // The board is cleared before the handlers are added, so messages sent during the setup do not
  // reach the counts.
  UnitDragDropTest() : world(), finger(world.engine()) {
    ClearBoard(world, true);
    subscriptions.Add(MessageKinds::ON_LEVEL_ACTION, [this](LevelActionKinds a) {
      actions.push_back(a);
      stateAtAction.push_back(GameManager::Instance()->state);
    });
    subscriptions.Add(MessageKinds::ON_UNIT_DROP, [this](Unit*) { ++drops; });
  }

  engine::Vec3 At(int x, int y) { return world.gridView->GetCellView(x, y)->transform().position(); }
  GameStates State() const { return GameManager::Instance()->state; }
  // Human turns ended so far.
  int TurnsEnded() const { return GameManager::Instance()->turnsCounter.turn; }

  World world;
  SimPointer finger;
  engine::Subscriptions subscriptions{world.engine().bus()};
  std::vector<LevelActionKinds> actions;
  std::vector<GameStates> stateAtAction;
  int drops = 0;
};

// The attacker takes the cell of the enemy it killed and loses its charge within the same drop.
// Only the end of the turn waits, and in that time a fresh unit with a full charge must not be
// able to act either.
TEST_F(UnitDragDropTest, AttackResolvesAtOnceAndEndsTheTurnAfterTheStepDelay) {
  Unit& tank = world.Put(world.human(), 1, 1, 1);
  Unit& enemy = world.Put(world.opponent(), 0, 2, 2);
  const UnitPtr enemyRef = enemy.shared_from_this();
  engine::Random::Script({1});  // damage 1 of [1, 3); the counter is 1 without a draw
  finger.Drag(At(1, 1), At(2, 2));

  EXPECT_EQ(actions, (std::vector<LevelActionKinds>{LevelActionKinds::Attack}));
  EXPECT_TRUE(world.opponent().units.units.empty());  // killed
  EXPECT_EQ(world.cell(2, 2).place.unit.get(), &tank);  // and the tank advanced
  EXPECT_FALSE(tank.charge.IsCharged());
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimAttack), 1);
  EXPECT_GE(drops, 1);

  // A second drop inside the step delay changes nothing.
  Unit& soldier = world.Put(world.human(), 0, 0, 0);
  finger.Drag(At(0, 0), At(0, 1));
  // The soldier keeps its cell and its charge, so the drop was refused before anything was spent.
  EXPECT_EQ(world.cell(0, 0).place.unit.get(), &soldier);
  EXPECT_TRUE(soldier.charge.IsCharged());
  EXPECT_EQ(actions.size(), 1u);

  EXPECT_EQ(TurnsEnded(), 0);
  world.advance(0.6f);
  EXPECT_EQ(TurnsEnded(), 1);
}

// Checks both sides of the 0.6 seconds: still the human's turn at 0.59, the opponent's after
// another 0.01.
TEST_F(UnitDragDropTest, TurnEndsExactlyAtTheStepDelay) {
  world.Put(world.human(), 1, 1, 1);
  Unit& base = world.Put(world.opponent(), 4, 2, 2);  // survives the hit
  engine::Random::Script({1});  // damage 1; the counter of a power-3 tank is 1 without a draw
  finger.Press(At(1, 1));
  finger.SlideTo(At(2, 2));
  // Released as a step of its own, so the waiting time is counted from a known frame.
  finger.Release();  // the drop happens in this frame
  // The base began with 12 power and took the scripted damage of 1.
  EXPECT_EQ(base.power.power, 11);
  world.advance(0.59f);
  EXPECT_EQ(State(), GameStates::PlayerTurn);
  world.advance(0.01f);
  EXPECT_EQ(State(), GameStates::AITurn);
}

// A move has no delay: the turn ends inside the drop, before the action is announced, so a
// listener no longer sees PlayerTurn.
TEST_F(UnitDragDropTest, MoveEndsTheTurnBeforeItIsAnnounced) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  world.Put(world.opponent(), 0, 4, 5);
  finger.Drag(At(1, 1), At(1, 2));
  EXPECT_EQ(world.cell(1, 2).place.unit.get(), &soldier);
  EXPECT_FALSE(soldier.charge.IsCharged());
  ASSERT_EQ(actions, (std::vector<LevelActionKinds>{LevelActionKinds::Move}));
  EXPECT_NE(stateAtAction[0], GameStates::PlayerTurn);
  EXPECT_EQ(world.sounds.Count(Sounds::Move), 1);
}

// A target level of -1 means that no unit is put on the target cell. With `delayed` set, the turn
// counter reads 0 right after the drop and 1 after 0.6 seconds; without it, it reads 1 both times,
// which also shows that waiting does not end a second turn.
TEST_F(UnitDragDropTest, MergeHealAndBonusEachTakeTheTurn) {
  struct Case {
    const char* name;
    int level, targetLevel;
    bool hurtTarget;
    BonusKinds bonus;
    LevelActionKinds action;
    bool delayed;
  };
  for (const Case& c : {Case{"merge", 0, 0, false, BonusKinds::None, LevelActionKinds::Merge, true},
                        Case{"heal", 4, 1, true, BonusKinds::None, LevelActionKinds::Heal, false},
                        Case{"bonus", 0, -1, false, BonusKinds::Heal, LevelActionKinds::TakeBonus, true}}) {
    // A new world for each case, so units and the turn count do not carry over from the one
    // before.
    World w;
    ClearBoard(w, c.level != 4);  // a healing base keeps the battle open itself
    std::vector<LevelActionKinds> seen;
    engine::Subscriptions subs(w.engine().bus());
    subs.Add(MessageKinds::ON_LEVEL_ACTION, [&](LevelActionKinds a) { seen.push_back(a); });
    SimPointer f(w.engine());
    w.Put(w.human(), c.level, 1, 1);
    if (c.targetLevel >= 0) {
      Unit& target = w.Put(w.human(), c.targetLevel, 1, 2);
      // A target at full power would leave nothing to heal.
      if (c.hurtTarget) target.power.power = 1;
    }
    if (c.bonus != BonusKinds::None) w.cell(1, 2).place.SetBonus(c.bonus);
    auto at = [&](int x, int y) { return w.gridView->GetCellView(x, y)->transform().position(); };
    f.Drag(at(1, 1), at(1, 2));
    EXPECT_EQ(seen, (std::vector<LevelActionKinds>{c.action})) << c.name;
    EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, c.delayed ? 0 : 1) << c.name;
    w.advance(0.6f);
    EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, 1) << c.name;
  }
}

// A press and release without movement counts as a question about the unit: its information opens
// with one click, and neither the action log nor the turn changes.
TEST_F(UnitDragDropTest, TapOpensTheUnitInformationAndActsNot) {
  world.Put(world.human(), 0, 1, 1);
  finger.Tap(At(1, 1));
  EXPECT_EQ(world.flow.Count("UnitInfo"), 1);
  EXPECT_EQ(world.sounds.Count(Sounds::Click), 1);
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(TurnsEnded(), 0);
}

TEST_F(UnitDragDropTest, OpponentUnitsAreNeverDragged) {
  Unit& enemy = world.Put(world.opponent(), 0, 2, 2);
  // The target cell is free and next to the unit, so the refusal comes from whose unit it is and
  // not from the place.
  finger.Drag(At(2, 2), At(2, 1));
  EXPECT_EQ(world.cell(2, 2).place.unit.get(), &enemy);
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(drops, 2);  // snapped back at the threshold, and again on release
}

TEST_F(UnitDragDropTest, DropOffTheBoardPutsTheViewBack) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  // The view's position is stored before the drag, because the cell keeping its unit does not
  // prove that the picture went back too.
  const engine::Vec3 home = soldier.view->transform().position();
  finger.Drag(At(1, 1), {-4, -4, 0});
  EXPECT_EQ(world.cell(1, 1).place.unit.get(), &soldier);
  EXPECT_EQ(soldier.view->transform().position(), home);
  EXPECT_TRUE(actions.empty());
  EXPECT_EQ(State(), GameStates::PlayerTurn);
}

// The finger is over a free neighbouring cell, where a release would normally make a move; the
// second touch has to prevent it.
TEST_F(UnitDragDropTest, SecondFingerCancelsTheDrag) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  finger.Press(At(1, 1));
  finger.SlideTo(At(1, 2));
  finger.SetTouchCount(2);
  // Lets one frame pass with two touches down, so the running drag can notice the second finger
  // before the release.
  world.advance(1.0f / 60.0f);
  finger.SetTouchCount(0);
  finger.Release();
  EXPECT_EQ(world.cell(1, 1).place.unit.get(), &soldier);
  EXPECT_TRUE(actions.empty());
}

// The same drag onto a free neighbouring cell is a legal move for a charged unit. With the charge
// spent it becomes no action, and the player is told why while the turn goes on.
TEST_F(UnitDragDropTest, SpentUnitDroppedOnNoActionShowsTheNoPowerMessage) {
  Unit& soldier = world.Put(world.human(), 0, 1, 1);
  soldier.charge.SpendCharge();
  finger.Drag(At(1, 1), At(1, 2));
  EXPECT_EQ(world.flow.Count("Message: the Unit have recently used their turn. Skip a turn or use another unit."), 1);
  EXPECT_EQ(State(), GameStates::PlayerTurn);
}

}  // namespace
