/*
 * Checks what the human may do in a turn: dropping a unit to move, attack or merge, buying a unit,
 * skipping, and using a perk. Battle builds the world and records the level actions, while its
 * Drop and Buy wrap each command in the drag broadcasts that mark and clear the board. Effects
 * that take time are reached by advancing the world's clock, after which the tests read the board,
 * the energy, the flow log and whose turn it is. The game is reached through singletons, so a test
 * works on one Battle at a time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/flow/GameManager.h"
#include "core/flow/HumanActionCommands.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Random.h"
#include "progress/career/CareerManager.h"
#include "tests/support/TestAIManager.h"
#include "tests/support/World.h"

namespace {

namespace HA = HumanActionCommands;
using P = PerksKinds;

// The first delay is handed to DropUnit by Battle::Drop. The second is not passed to anything: it
// has to match the delay the purchase itself uses, since the tests stop the clock 0.01 s before it
// and again exactly on it.
constexpr float kStepDelay = 0.6f;
constexpr float kCreateDelay = 0.35f;

// These are complete flow log entries, prefix included, and are compared exactly, so a change of
// wording in the game has to be repeated here.
constexpr const char* kNoEnergy = "Message: Not enough energy to create a new unit.";
constexpr const char* kNoPopulation = "Message: Not enough population to create a new unit.";
constexpr const char* kLastCitizen = "Message: This is the last citizen. He does not want to fight.";

// A battle of Humans against Robots with the human to move, owning FullHeal
// and Rocket, its energy full for the army it starts with, the two bases at (4,0) and (4,5) keeping the
// battle open; every ON_LEVEL_ACTION is kept with the state it was sent in.
class Battle {
 public:
  // The career's perks are written before SetupBattle, so they are in place when the sides are set
  // up. The energy is filled after both bases are placed, because the price of a unit depends on
  // the army and a fill made earlier could fall short of it.
  explicit Battle(GameModes mode = GameModes::Survival) {
    CareerManager::Instance()->career.perks.perks = {P::FullHeal, P::Rocket};
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, mode);
    world.Put(world.human(), 4, 4, 0);
    world.Put(world.opponent(), 4, 4, 5);
    world.human().energy.Complete();
    // The handler captures this and writes into the two vectors below, so a Battle has to stay
    // where it was built. Both vectors get one entry per message, which keeps their indexes in
    // step.
    subs.Add(MessageKinds::ON_LEVEL_ACTION, [this](LevelActionKinds a) {
      actions.push_back(a);
      statesAtAction.push_back(GameManager::Instance()->state);
    });
  }
  // The drag marks the board for the unit before the drop and clears it after.
  bool Drop(Unit& unit, int x, int y) {
    // The extra reference keeps the unit alive until ON_UNIT_DROP has been sent, even if the drop
    // makes the board let go of it.
    const UnitPtr held = unit.shared_from_this();
    engine::bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &unit);
    const bool acted = HA::DropUnit(unit, world.cell(x, y), kStepDelay);
    engine::bus().Broadcast(MessageKinds::ON_UNIT_DROP, held.get());
    return acted;
  }
  // True means that the purchase was accepted, not that the unit stands there yet: it appears once
  // kCreateDelay has passed on the world's clock.
  bool Buy(int x, int y) {
    engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DRAG);
    const bool acted = HA::DropNewUnit(world.cell(x, y));
    engine::bus().Broadcast(MessageKinds::ON_NEW_UNIT_DROP);
    return acted;
  }
  // A town at (x, y) the human holds, of `population` citizens.
  void HeldTown(int x, int y, int population) {
    CellPlace& place = world.cell(x, y).place;
    place.CreateTown();
    // A town's population is its level plus one, so 3 citizens are stored as level 2. The
    // population must be at least 1, as 0 would give level -1; callers that may have no town test
    // for that first.
    place.town->level = population - 1;
    place.town->owner = &world.human();
    place.town->isCaptured = true;
  }
  // Gives null for an empty cell. The cell keeps ownership, so the pointer is good only while the
  // unit stays on the board.
  Unit* UnitAt(int x, int y) { return world.cell(x, y).place.unit.get(); }
  bool IsActive(PerksKinds perk) { return world.human().perks.Get(perk).isActive; }
  // The cast is unchecked and relies on World having installed a TestAIManager as the opponent.
  int TurnsStarted() const { return static_cast<TestAIManager*>(IAIManager::Instance())->turnsStarted; }
  // The human's turn has ended once: the opponent's has begun.
  bool TurnEndedOnce() const { return GameManager::Instance()->state == GameStates::AITurn && TurnsStarted() == 1; }

  World world;
  // Declared after world because it is built from the world's bus. Members are destroyed in
  // reverse order, so the subscriptions end while that bus still exists.
  engine::Subscriptions subs{world.engine().bus()};
  std::vector<LevelActionKinds> actions;
  std::vector<GameStates> statesAtAction;
};

// Runs each of the two turn-ending actions against each of the five further ones, ten pairs in
// all, with a new Battle per pair so that no state carries over. The further action must return
// false and leave no trace, and the first must still end the turn on time.
TEST(HumanActions, EveryActionIsRefusedWhileTheTurnsOneActionWaitsForItsEnd) {
  struct First {
    const char* name;
    std::function<bool(Battle&)> act;
    float pending;  // until the turn ends
    LevelActionKinds action;
  };
  const First firsts[] = {
      {"attack", [](Battle& t) { return t.Drop(*t.UnitAt(1, 1), 2, 2); }, kStepDelay, LevelActionKinds::Attack},
      {"new unit", [](Battle& t) { return t.Buy(0, 0); }, kCreateDelay, LevelActionKinds::CreateNewUnit},
  };
  struct Further {
    const char* name;
    std::function<bool(Battle&)> act;
  };
  // Each of these would have something to act on if it were let through: a unit to move, a free
  // home-row cell, a hurt unit to heal and an enemy base to hit. A refusal therefore comes from
  // the pending turn end and not from a lack of targets.
  const Further furthers[] = {
      {"move", [](Battle& t) { return t.Drop(*t.UnitAt(3, 1), 3, 2); }},
      {"new unit", [](Battle& t) { return t.Buy(1, 0); }},
      {"skip", [](Battle&) { return HA::SkipTurn(); }},
      {"perk at once", [](Battle&) { return HA::UsePerk(P::FullHeal); }},
      {"aimed perk", [](Battle& t) { return HA::UsePerk(P::Rocket, t.world.cell(4, 5)); }},
  };
  for (const First& first : firsts) {
    for (const Further& further : furthers) {
      SCOPED_TRACE(std::string(first.name) + ", then " + further.name);
      Battle t;
      t.world.Put(t.world.human(), 1, 1, 1);
      t.world.Put(t.world.opponent(), 0, 2, 2);
      // This unit serves two of the further actions. It is the one the move tries to bring to (3,
      // 2), and its power of 1 leaves FullHeal something to restore, so an unwanted move or
      // healing would show in the checks below.
      Unit& hurt = t.world.Put(t.world.human(), 0, 3, 1);
      hurt.power.power = 1;
      t.world.human().energy.Complete();  // the price grows with the army
      engine::Random::Script({1});        // the attack's damage
      ASSERT_TRUE(first.act(t));
      // An attack is announced at once, while a purchase is announced only when its unit is
      // created, so at this point the log of actions holds one entry or none.
      ASSERT_EQ(t.actions.size(), first.action == LevelActionKinds::Attack ? 1u : 0u);

      EXPECT_FALSE(further.act(t));
      EXPECT_EQ(t.UnitAt(3, 1), &hurt);
      EXPECT_EQ(hurt.power.power, 1);
      EXPECT_EQ(t.UnitAt(1, 0), nullptr);
      // Both perks still being active shows that the refused use did not spend them.
      EXPECT_TRUE(t.IsActive(P::FullHeal) && t.IsActive(P::Rocket));
      const Unit& base = *t.UnitAt(4, 5);
      EXPECT_EQ(base.power.power, base.props.sUnit->power);  // no rocket

      // Advances exactly to the end of the turn, 0.6 s for the attack and 0.35 s for the purchase.
      // The list then holds the first action alone, so the refused one was not announced late
      // either.
      t.world.advance(first.pending);
      EXPECT_EQ(t.actions, (std::vector<LevelActionKinds>{first.action}));
      EXPECT_TRUE(t.TurnEndedOnce());
      // The script belongs to the engine and not to this Battle, so a value left undrawn would
      // reach the next pair.
      engine::Random::ClearScript();
    }
  }
}

TEST(HumanActions, ANewUnitStandsOnItsCellAfterItsEffectAndThenTheTurnEnds) {
  Battle t;
  // Remembers the log's length so that Since returns just the entries made after this point.
  const std::size_t logged = t.world.flow.log.size();
  ASSERT_TRUE(t.Buy(1, 0));
  EXPECT_TRUE(t.world.cell(1, 0).place.isReserved);
  EXPECT_EQ(t.world.sounds.Count(Sounds::NewUnit), 1);
  EXPECT_EQ(t.world.effects.Count(PrefabKinds::AnimCreateNewUnit), 1);

  // At 0.34 s nothing has been paid and the human's turn is still on, so a purchase that charged
  // at the drop would fail here. The 0.01 s below completes the delay.
  t.world.advance(kCreateDelay - 0.01f);
  EXPECT_EQ(t.UnitAt(1, 0), nullptr);
  EXPECT_TRUE(t.world.human().energy.IsAvNewUnit());
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);

  t.world.advance(0.01f);
  ASSERT_NE(t.UnitAt(1, 0), nullptr);
  EXPECT_EQ(t.UnitAt(1, 0)->props.Kind(), UnitKinds::Humans1);
  EXPECT_FALSE(t.world.cell(1, 0).place.isReserved);
  EXPECT_EQ(t.world.human().energy.cur, 0);
  ASSERT_FALSE(t.world.flow.Since(logged).empty());
  EXPECT_EQ(t.world.flow.Since(logged).front(), "UPDATE_INTERFACE");
  EXPECT_EQ(t.actions, (std::vector<LevelActionKinds>{LevelActionKinds::CreateNewUnit}));
  EXPECT_EQ(t.statesAtAction, (std::vector<GameStates>{GameStates::AITurn}));  // announced after the turn ended
  EXPECT_TRUE(t.TurnEndedOnce());
}

// Tries a second purchase both on another free cell and on the cell already reserved, while the
// first one's effect is still running.
TEST(HumanActions, ASecondNewUnitWithinTheEffectBuysNothing) {
  Battle t(GameModes::Towns);
  t.HeldTown(2, 3, 3);
  ASSERT_TRUE(t.Buy(1, 0));
  t.world.advance(0.2f);
  EXPECT_FALSE(t.Buy(2, 0));
  EXPECT_FALSE(t.Buy(1, 0));
  // The clock now stands at 0.2 + 0.35 = 0.55 s, which is past the first creation at 0.35 s and
  // also the moment a purchase accepted at 0.2 s would have finished. An extra unit would be
  // visible by now.
  t.world.advance(kCreateDelay);
  EXPECT_EQ(t.world.human().units.units.size(), 2u);  // the base and one new unit
  EXPECT_EQ(t.UnitAt(2, 0), nullptr);
  // The town started with 3 citizens, level 2. One purchase takes one citizen and leaves level 1;
  // two would leave level 0.
  EXPECT_EQ(t.world.cell(2, 3).place.town->level, 1);  // one citizen went to fight
  EXPECT_EQ(t.world.sounds.Count(Sounds::NewUnit), 1);
  EXPECT_EQ(t.actions.size(), 1u);
  EXPECT_EQ(t.TurnsStarted(), 1);
}

// A purchase can be refused at two points, when the slot is pressed and when the unit is dropped,
// and each has its own message. Every case goes through both and then checks that energy,
// population and turn are untouched.
TEST(HumanActions, ANewUnitRefusedSaysWhyAndCostsNothing) {
  struct Case {
    // The defaults describe a Survival battle with full energy in the human's turn, so a case
    // names just what differs from that. Designated initializers have to follow the order of these
    // fields.
    const char* name;
    GameModes mode = GameModes::Survival;
    bool fullEnergy = true;
    int population = 0;  // of a held town; 0 for none
    GameStates state = GameStates::PlayerTurn;
    bool dragAllowed = false;
    const char* pressMessage = "";  // when the slot is pressed; empty for none
    const char* dropMessage = "";   // when dropped on a free home-row cell
  };
  // Shortage of energy is reported ahead of shortage of population. The last citizen passes the
  // press and is refused at the drop, and in the opponent's turn both points refuse in silence.
  const Case cases[] = {
      {.name = "short of energy", .fullEnergy = false, .pressMessage = kNoEnergy},
      {.name = "short of energy, whatever the population",
       .mode = GameModes::Towns,
       .fullEnergy = false,
       .pressMessage = kNoEnergy},
      {.name = "no citizen", .mode = GameModes::Towns, .pressMessage = kNoPopulation},
      {.name = "the last citizen in Towns",
       .mode = GameModes::Towns,
       .population = 1,
       .dragAllowed = true,
       .dropMessage = kLastCitizen},
      {.name = "the last citizen in Science",
       .mode = GameModes::Science,
       .population = 1,
       .dragAllowed = true,
       .dropMessage = kLastCitizen},
      {.name = "the opponent's turn", .fullEnergy = false, .state = GameStates::AITurn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Battle t(c.mode);
    if (c.population > 0) t.HeldTown(2, 3, c.population);
    // Energy and state are changed after the Battle is built, because its constructor fills the
    // energy and begins in the human's turn.
    if (!c.fullEnergy) t.world.human().energy.cur = 0;
    GameManager::Instance()->state = c.state;
    const int energy = t.world.human().energy.cur;

    EXPECT_EQ(HA::NewUnitDragAllowed(), c.dragAllowed);
    std::size_t logged = t.world.flow.log.size();
    if (!c.dragAllowed) HA::RefuseNewUnitDrag();
    // An empty message is recognised by its first character being the terminator, and then the log
    // must not have grown at all.
    EXPECT_EQ(t.world.flow.Since(logged),
              *c.pressMessage ? std::vector<std::string>{c.pressMessage} : std::vector<std::string>{});
    logged = t.world.flow.log.size();
    // The drop is tried even where the press was already refused. Those cases have no dropMessage,
    // so the player is not told the same thing twice.
    EXPECT_FALSE(t.Buy(1, 0));
    EXPECT_EQ(t.world.flow.Since(logged),
              *c.dropMessage ? std::vector<std::string>{c.dropMessage} : std::vector<std::string>{});
    t.world.advance(1.0f);
    EXPECT_EQ(t.UnitAt(1, 0), nullptr);
    EXPECT_EQ(t.world.human().energy.cur, energy);
    // Without this condition the line below would follow a null town in the cases that have none.
    if (c.population > 0) {
      EXPECT_EQ(t.world.cell(2, 3).place.town->level, c.population - 1);
    }
    EXPECT_TRUE(t.actions.empty());
    EXPECT_EQ(t.TurnsStarted(), 0);
  }
}

// Three cells fail for three different reasons, and a fourth, suitable one fails when the drag was
// not announced.
TEST(HumanActions, ANewUnitGoesOnlyOnAFreeCellOfTheHomeRow) {
  Battle t;
  t.world.cell(1, 0).place.SetBonus(BonusKinds::Heal);
  t.world.Put(t.world.human(), 0, 2, 0);
  EXPECT_FALSE(t.Buy(1, 0));  // a bonus
  EXPECT_FALSE(t.Buy(2, 0));  // a unit
  EXPECT_FALSE(t.Buy(0, 1));  // off the home row
  // Without the drag's marks no cell takes it.
  EXPECT_FALSE(HA::DropNewUnit(t.world.cell(0, 0)));
  // One second outlasts the 0.35 s creation, so a purchase wrongly accepted above would have spent
  // the energy and ended the turn by now.
  t.world.advance(1.0f);
  EXPECT_TRUE(t.world.human().energy.IsAvNewUnit());
  EXPECT_EQ(t.world.sounds.Count(Sounds::NewUnit), 0);
  EXPECT_EQ(t.TurnsStarted(), 0);
  // The same cell that was refused without marks is accepted with them, which shows that the
  // refusals came from the cells and the marks and not from a battle unable to buy.
  EXPECT_TRUE(t.Buy(0, 0));
}

TEST(HumanActions, ANewUnitOnACellNotShownIsRefusedAndLeavesTheTurnFree) {
  Battle t;
  // The creation would never run there, and the turn it claimed never end.
  t.world.gridView->GetCellView(1, 0)->gameObject().SetActive(false);
  EXPECT_FALSE(t.Buy(1, 0));
  t.world.advance(1.0f);
  EXPECT_EQ(t.UnitAt(1, 0), nullptr);
  EXPECT_TRUE(t.world.human().energy.IsAvNewUnit());
  // A skip succeeds only if no other action holds the turn, so this shows that the refused
  // purchase released it or never took it.
  EXPECT_TRUE(HA::SkipTurn());
  EXPECT_TRUE(t.TurnEndedOnce());
}

// MaySkipTurn and SkipTurn have to agree in each state tried, and the refused skips must neither
// announce an action nor start the opponent.
TEST(HumanActions, TheSkipEndsTheTurnOnlyInTheHumansTurn) {
  Battle t;
  for (GameStates state : {GameStates::AITurn, GameStates::NoGame, GameStates::PlayerWin}) {
    GameManager::Instance()->state = state;
    EXPECT_FALSE(HA::MaySkipTurn()) << static_cast<int>(state);
    EXPECT_FALSE(HA::SkipTurn()) << static_cast<int>(state);
  }
  EXPECT_TRUE(t.actions.empty());
  EXPECT_EQ(t.TurnsStarted(), 0);

  // Putting the state back is enough for the skip to work, so the refused attempts above did not
  // use up the turn.
  GameManager::Instance()->state = GameStates::PlayerTurn;
  EXPECT_TRUE(HA::MaySkipTurn());
  EXPECT_TRUE(HA::SkipTurn());
  EXPECT_EQ(t.actions, (std::vector<LevelActionKinds>{LevelActionKinds::SkipTurn}));
  EXPECT_EQ(t.statesAtAction, (std::vector<GameStates>{GameStates::AITurn}));
  EXPECT_EQ(t.world.sounds.Count(Sounds::Click), 0);  // the button's own
  EXPECT_TRUE(t.TurnEndedOnce());
}

// Two human units that would merge are dropped on each other in Science without the research. The
// drop only logs a message: both units stay where they were and the dragged one keeps its charge.
TEST(HumanActions, AMergeThatNeedsResearchOnlySaysSo) {
  Battle t(GameModes::Science);
  Unit& dragged = t.world.Put(t.world.human(), 1, 1, 1);
  Unit& target = t.world.Put(t.world.human(), 1, 1, 2);
  EXPECT_FALSE(t.Drop(dragged, 1, 2));
  EXPECT_EQ(t.world.flow.log.back(),
            "Message: To improve, it is necessary to explore the science 'Army' to the level: 3");
  EXPECT_EQ(t.UnitAt(1, 1), &dragged);
  EXPECT_EQ(t.UnitAt(1, 2), &target);
  EXPECT_TRUE(dragged.charge.IsCharged());
  EXPECT_TRUE(t.actions.empty());
  t.world.advance(1.0f);
  EXPECT_EQ(t.TurnsStarted(), 0);
  EXPECT_TRUE(t.Drop(dragged, 0, 1));  // the turn is still there to take
}

}  // namespace
