/*
 * Checks how the opponent's chosen action plays out in time: ProcessTarget starts it, glides and
 * effects run frame by frame, and a callback reports the end. A test sets up two races and a
 * board, picks a target from the opponent's listing and usually hands it to Play, which notes when
 * the callback ran and when the last glide stopped. Comparing the two times tells an action that
 * ends on arrival from one that ends later or inside the call. Random draws are scripted. In a
 * board sketch the top row is y = 5 and the bottom row y = 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

#include "ai/targets/AIManager.h"
#include "core/board/Cell.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/UnitsManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "engine/Random.h"
#include "tests/support/BoardSketch.h"
#include "tests/support/World.h"

namespace {

using K = AI_TargetKinds;
using engine::Micros;

// Times are whole microseconds, so this can be added to a recorded time and compared for equality.
constexpr Micros kHalfSecond = 500000;

class ActionSequence : public ::testing::Test {
 protected:
  // The script is static state that outlives the fixture; draws left over by one test would
  // otherwise feed the next.
  ~ActionSequence() override { engine::Random::ClearScript(); }

  Micros Now() { return world.engine().scheduler().NowMicros(); }
  // The glide's object is active while a glide runs, so a change from true to false across a frame
  // marks an arrival.
  bool Gliding() { return UnitsManager::Instance()->animProc->moving->gameObject().activeSelf(); }
  // Null for an empty cell. The pointer does not keep the unit alive; tests that inspect a unit
  // after a kill or merge hold a UnitPtr.
  Unit* At(int x, int y) { return world.cell(x, y).place.unit.get(); }
  // One frame's time; frames land on the wakes in it.
  void PlayFrame() { world.advance(static_cast<float>(world.engine().scheduler().FrameMicros()) / 1e6f); }

  // The target the opponent's listing gives for this kind and cell.
  const AI_Target& Listed(K kind, int x, int y) {
    // The first entry that matches wins. Cells are compared by address, so the target must lie on
    // this fixture's board.
    for (const AI_Target* t : AIManager::Instance()->targetsFinder.FindTargets(world.opponent())) {
      if (t->kind == kind && t->targetCell == &world.cell(x, y)) return *t;
    }
    throw std::logic_error("not listed");
  }

  // Carries the target out and plays frames until all is over, noting when
  // the callback ran and when the last glide ended.
  void Play(const AI_Target& target) {
    // The callback may run before ProcessTarget returns or many frames later.
    AIManager::Instance()->target_Processor.ProcessTarget(target, [this] {
      ++calls;
      calledAt = Now();
    });
    // Copied before any frame is played: 1 means the action ended inside the call, 0 that it
    // needed frames.
    callsInsideTheCall = calls;
    const Micros start = Now();
    // Plays 20 simulated seconds even after the callback came, so a second call would still be
    // counted.
    while (Now() - start < 20000000) {
      const bool gliding = Gliding();
      PlayFrame();
      // Sampled on both sides of the frame. A later glide overwrites the time of an earlier one,
      // so after a strike and its way back the end of the way back remains.
      if (gliding && !Gliding()) glideEndedAt = Now();
    }
  }

  World world;
  int calls = 0;
  int callsInsideTheCall = 0;
  // -1 stands for never. Both times would also be equal if neither event happened, which is why
  // the tests check calls too.
  Micros calledAt = -1;
  Micros glideEndedAt = -1;
};

// ---- moves and path steps ----

TEST_F(ActionSequence, AMovePlacesTheSpentUnitWhenItsGlideEnds) {
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  Unit& u = world.Put(world.opponent(), 0, 2, 4);
  Play(Listed(K::Go, 2, 3));
  EXPECT_EQ(callsInsideTheCall, 0);
  EXPECT_EQ(calls, 1);
  // Exact equality: the callback must run in the very frame in which the glide stops.
  EXPECT_EQ(calledAt, glideEndedAt);
  EXPECT_EQ(At(2, 3), &u);
  EXPECT_EQ(At(2, 4), nullptr);
  EXPECT_FALSE(u.charge.IsCharged());
  EXPECT_EQ(world.sounds.Count(Sounds::Move), 0);  // only a path step sounds
}

TEST_F(ActionSequence, ATargetBeyondReachTakesOneTurnsWayWithTheMoveSound) {
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  // The plain cells lead from the attacker at (2,5) down to its victim at (2,1), four steps away,
  // with water on both sides.
  SketchBoard(world, {"~  ~  e0 ~  ~",
                      "~  ~  .  ~  ~",
                      "~  ~  .  ~  ~",
                      "~  ~  .  ~  ~",
                      "~  ~  h0 ~  ~",
                      "~  ~  ~  ~  ~"});
  Unit& u = *At(2, 5);
  const AI_Target& t = Listed(K::Attack, 2, 1);
  // Guards the set-up: a victim within reach would be struck, and the checks below would describe
  // another action.
  ASSERT_FALSE(t.isReachablePerTurn);
  Play(t);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledAt, glideEndedAt);
  // One of the four steps is done, and the victim is still on its side's list.
  EXPECT_EQ(At(2, 4), &u);
  EXPECT_EQ(world.sounds.Count(Sounds::Move), 1);
  EXPECT_EQ(world.human().units.units.size(), 1u);
}

TEST_F(ActionSequence, APathStepOntoABonusTakesIt) {
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  // The same strip, now with a bonus on (2,4), the first step of the way.
  SketchBoard(world, {"~  ~  e0 ~  ~",
                      "~  ~  E  ~  ~",
                      "~  ~  .  ~  ~",
                      "~  ~  .  ~  ~",
                      "~  ~  h0 ~  ~",
                      "~  ~  ~  ~  ~"});
  int collected = 0;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_ENEMY_COLLECT_RES, [&] { ++collected; });
  Play(Listed(K::Attack, 2, 1));
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledAt, glideEndedAt);
  // The bonus places its taker on its cell and is gone.
  ASSERT_NE(At(2, 4), nullptr);
  EXPECT_FALSE(At(2, 4)->charge.IsCharged());
  EXPECT_FALSE(world.cell(2, 4).place.HasBonus());
  EXPECT_EQ(At(2, 5), nullptr);
}

TEST_F(ActionSequence, AFastUnitClosesInOnAForestOneStepAtATime) {
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  Unit& plane = world.Put(world.opponent(), 2, 2, 5);
  world.SetSurface(2, 3, SurfaceKinds::Forest);
  world.Put(world.human(), 0, 2, 3);
  const AI_Target& t = Listed(K::Attack, 2, 3);
  // Only two cells away and yet listed as beyond reach, so the unit walks instead of striking.
  ASSERT_FALSE(t.isReachablePerTurn);
  ASSERT_EQ(t.distance, 2);
  engine::Random::Script({0});  // the first free cell next to the forest, x-major
  Play(t);
  // Draw 0 picks (1,3), the neighbour of (2,3) with the smallest x.
  EXPECT_EQ(At(1, 3), &plane);
  EXPECT_EQ(calls, 1);
}

TEST_F(ActionSequence, AWayBackThatIsBlockedEndsTheTurnAtOnce) {
  world.SetupSides(RaceKinds::Robots, RaceKinds::Humans);
  // A rocket launcher behind water sees a soldier in the forest.
  SketchBoard(world, {"~  ~  e2 ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  fh0 ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~"});
  // The launcher stands at (2,5) and the soldier at (2,3), with nothing but water in the row
  // between them.
  const AI_Target& t = Listed(K::Attack, 2, 3);
  ASSERT_FALSE(t.isReachablePerTurn);
  Play(t);
  // With no step to take, the callback must come inside the call; otherwise the turn would wait
  // for a glide that never starts. The charge stays unspent.
  EXPECT_EQ(callsInsideTheCall, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(glideEndedAt, -1);
  EXPECT_TRUE(At(2, 5)->charge.IsCharged());
  EXPECT_EQ(world.sounds.Count(Sounds::Move), 0);
}

TEST_F(ActionSequence, ASkipEndsTheTurnAtOnce) {
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  // No unit is on the board, so the list ends with the skip. back() relies on that entry, as an
  // empty list has no last element.
  Play(*AIManager::Instance()->targetsFinder.FindTargets(world.opponent()).back());
  EXPECT_EQ(callsInsideTheCall, 1);
  EXPECT_EQ(calls, 1);
}

// ---- attacks ----

struct AttackCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // be unique among the cases.
  const char* name;
  RaceKinds human, opponent;
  std::vector<std::string_view> board;  // the attacker at (2,3), its victim at (2,2)
  // A value of 1 lets a weak attacker kill: where soldier 2 meets tank 3, the tank is cut to 1 and
  // falls to draw 1.
  int victimPower;                      // stored; 0 leaves it as sketched
  std::vector<int> draws;
  bool victimDies;
  // Takes a kill and ground the killer may stand on: the alien tank enters a dead soldier's cell,
  // but not when that cell is water. A plane and a zombie stay where they were.
  bool movesIn;
  // Rises only with an upgrade: a level 0 soldier that kills a level 1 tank ends at 1, while a
  // level 2 plane over water that kills a level 3 unit stays at 2.
  int attackerLevelAfter;  // of the unit on the attacker's final cell
  // The new zombie takes the victim's cell (2,2), with its killer back on (2,3); none rises over
  // water.
  bool zombieRises;
  bool delayed;  // the callback comes half a second after the last glide
};

// GoogleTest finds this by argument-dependent lookup for its failure messages, so it must stay in
// the namespace of the type.
void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.name; }

class AttackSequence : public ActionSequence, public ::testing::WithParamInterface<AttackCase> {};

TEST_P(AttackSequence, StrikesThenMovesInOrGlidesBack) {
  const AttackCase& c = GetParam();
  world.SetupSides(c.human, c.opponent);
  SketchBoard(world, c.board);
  // Shared pointers keep both units alive: a kill takes the victim off its side's list and an
  // upgrade replaces the attacker, yet both are still compared afterwards.
  const UnitPtr attacker = At(2, 3)->shared_from_this();
  const UnitPtr victim = At(2, 2)->shared_from_this();
  if (c.victimPower > 0) victim->power.power = c.victimPower;
  // Read before the fight, for comparison with the level the human's side records for its last
  // loss.
  const int victimLevel = victim->props.Level();
  std::vector<int> powerMessages;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_UNIT_POWER_CHANGE, [&](Unit* u, int d) {
    if (u == attacker.get()) powerMessages.push_back(d);
  });
  for (int d : c.draws) engine::Random::Script({d});
  const AI_Target& t = Listed(K::Attack, 2, 2);
  ASSERT_TRUE(t.isReachablePerTurn);
  Play(t);

  EXPECT_EQ(callsInsideTheCall, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledAt, glideEndedAt + (c.delayed ? kHalfSecond : 0));
  // A draw left over would mean that the strike used fewer random numbers than the case expects.
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimAttack), 1);
  // A killer that moves in ends on the victim's cell (2,2), any other attacker on its own (2,3).
  const Cell& finalCell = world.cell(2, c.movesIn ? 2 : 3);
  ASSERT_NE(finalCell.place.unit, nullptr);
  EXPECT_EQ(finalCell.place.unit->props.Level(), c.attackerLevelAfter);
  EXPECT_EQ(finalCell.place.unit->props.Race(), c.opponent);
  if (c.victimDies) {
    EXPECT_TRUE(std::find(world.human().units.units.begin(), world.human().units.units.end(), victim) ==
                world.human().units.units.end());
    EXPECT_EQ(world.human().units.lastKilledUnitLevel, victimLevel);
    EXPECT_EQ(world.opponent().enemiesCounter.killedEnemiesCount, 1);
  } else {
    EXPECT_EQ(At(2, 2), victim.get());
  }
  if (!c.movesIn) {
    const Unit* left = At(2, 2);
    // The cell is occupied if the victim lives or a zombie has risen, and empty after any other
    // kill.
    EXPECT_EQ(left != nullptr, !c.victimDies || c.zombieRises);
    if (c.zombieRises) {
      EXPECT_EQ(left->props.Race(), c.opponent);
    }
  }
  if (finalCell.place.unit == attacker) {
    // The same unit: spent, and told its counter-damage only once back.
    EXPECT_FALSE(attacker->charge.IsCharged());
    // The attacker began at full power, so what it lacks now is the counter-damage. A loss of 2
    // must have sent exactly one message, -2, and no loss must have sent none.
    const int lost = attacker->power.PowerMax() - attacker->power.Power();
    EXPECT_EQ(powerMessages, lost > 0 ? std::vector<int>{-lost} : std::vector<int>{});
  } else {
    // A new unit, charged; its upgrade effect shows half a second on.
    EXPECT_TRUE(finalCell.place.unit->charge.IsCharged());
    EXPECT_EQ(world.effects.Count(PrefabKinds::AnimUpgrade), 1);
  }
}

// Robots: soldier 1, tank 3, plane 5, launcher 8. Aliens: soldier 2, tank 3,
// plane 5, fighter 7. Zombiez: zombie 1. Monsters: all surfaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackSequence,
    ::testing::Values(
        AttackCase{"TheVictimSurvivesAndTheAttackerGlidesBack", RaceKinds::Robots, RaceKinds::Aliens,
                   {".  .  .  .  .", ".  .  .  .  .", ".  .  e1 .  .", ".  .  h2 .  .", ".  .  .  .  .",
                    ".  .  .  .  ."}, 0,
                   {2}, false, false, 1, false, false},
        AttackCase{"AKillerMovesIn", RaceKinds::Robots, RaceKinds::Aliens,
                   {".  .  .  .  .", ".  .  .  .  .", ".  .  e1 .  .", ".  .  h0 .  .", ".  .  .  .  .",
                    ".  .  .  .  ."}, 0,
                   {1}, true, true, 1, false, false},
        AttackCase{"AKillOfAStrongerUnitUpgradesHalfASecondBeforeTheEnd", RaceKinds::Robots, RaceKinds::Aliens,
                   {".  .  .  .  .", ".  .  .  .  .", ".  .  e0 .  .", ".  .  h1 .  .", ".  .  .  .  .",
                    ".  .  .  .  ."}, 1,
                   {1}, true, true, 1, false, true},
        AttackCase{"AKillerThatMayNotStandThereGlidesBack", RaceKinds::Monsters, RaceKinds::Aliens,
                   {".  .  .  .  .", ".  .  .  .  .", ".  .  e1 .  .", ".  .  ~h0 .  .", ".  .  .  .  .",
                    ".  .  .  .  ."}, 1,
                   {1}, true, false, 1, false, false},
        AttackCase{"ADistanceKillerNeverMovesIn", RaceKinds::Robots, RaceKinds::Aliens,
                   {".  .  .  .  .", ".  .  .  .  .", ".  .  e2 .  .", ".  .  h0 .  .", ".  .  .  .  .",
                    ".  .  .  .  ."}, 0,
                   {1}, true, false, 2, false, false},
        AttackCase{"AZombieKillerStaysAndAZombieRises", RaceKinds::Robots, RaceKinds::Zombiez,
                   {".  .  .  .  .", ".  .  .  .  .", ".  .  e0 .  .", ".  .  h0 .  .", ".  .  .  .  .",
                    ".  .  .  .  ."}, 0,
                   {0}, true, false, 0, true, false},
        AttackCase{"NoZombieRisesWhereAZombieCannotStand", RaceKinds::Monsters, RaceKinds::Zombiez,
                   {".  .  .  .  .", ".  .  .  .  .", ".  .  e0 .  .", ".  .  ~h0 .  .", ".  .  .  .  .",
                    ".  .  .  .  ."}, 1,
                   {0}, true, false, 0, false, false},
        AttackCase{"NoUpgradeOntoGroundTheNextTypeCannotHold", RaceKinds::Humans, RaceKinds::Robots,
                   {".  .  .  .  .", ".  .  .  .  .", ".  .  ~e2 .  .", ".  .  h3 .  .", ".  .  .  .  .",
                    ".  .  .  .  ."}, 1,
                   {1}, true, false, 2, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionSequence, AnAttackRestartsTheCapturesUnderTheAttacker) {
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  SketchBoard(world, {".  .  .  .  .",
                      ".  .  .  .  .",
                      ".  .  oD .  .",
                      ".  .  h2 .  .",
                      ".  .  .  .  .",
                      ".  .  .  .  ."});
  // The derrick is already there, so putting the unit on it starts a capture.
  world.Put(world.opponent(), 1, 2, 3);
  CellOilDerrick& derrick = *world.cell(2, 3).place.oilDerrick;
  // One step from completion, so that a restart shows as a jump back to the maximum.
  derrick.stepsTillCapture = 1;
  engine::Random::Script({1});
  // Called without Play, so the counter is read before any frame runs: the restart belongs to the
  // start of the attack.
  AIManager::Instance()->target_Processor.ProcessTarget(Listed(K::Attack, 2, 2), [] {});
  EXPECT_EQ(derrick.stepsTillCapture, Settings::stepsTillOilCaptureMax);
  // Only the count starts over; the opponent keeps its claim.
  EXPECT_EQ(derrick.owner, &world.opponent());
  // Lets the strike and the way back finish while the world still exists.
  world.advance(10);
}

TEST_F(ActionSequence, TheOpponentsAttackLeavesTheVictimCharged) {
  // Poison research spends a victim's charge in the human's attacks only.
  world.SetupSides(RaceKinds::Robots, RaceKinds::Monsters, GameModes::Science);
  world.opponent().scienceCollection.Add(ScienceKinds::PoisonFang);
  world.Put(world.opponent(), 1, 2, 3);
  Unit& victim = world.Put(world.human(), 2, 2, 2);
  // Draw 2 does not kill the Robots' plane of power 5, so its charge can be checked.
  engine::Random::Script({2});
  Play(Listed(K::Attack, 2, 2));
  EXPECT_EQ(At(2, 2), &victim);
  EXPECT_TRUE(victim.charge.IsCharged());
}

// ---- heal and merge ----

TEST_F(ActionSequence, AHealCuresOnArrivalAndEndsWhenTheHealerIsBack) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  Unit& healer = world.Put(world.opponent(), 0, 2, 4);
  Unit& patient = world.Put(world.opponent(), 2, 2, 3);
  patient.power.power = 2;
  engine::Random::Script({3});
  Play(Listed(K::Heal, 2, 3));
  EXPECT_EQ(callsInsideTheCall, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledAt, glideEndedAt);
  // 2 plus the scripted 3 makes 5, which is also the plane's full power.
  EXPECT_EQ(patient.power.power, 5);
  EXPECT_EQ(At(2, 4), &healer);
  EXPECT_EQ(At(2, 3), &patient);
  EXPECT_FALSE(healer.charge.IsCharged());
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimHeal), 1);
}

TEST_F(ActionSequence, AMergeTakesTheMoverOffItsSiteAndEndsHalfASecondAfterItsGlide) {
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  // The derrick comes before the unit, so that stepping on it makes the opponent its owner.
  world.cell(2, 4).place.CreateDerrick();
  // A shared pointer, because the merge takes the mover off the board while the test still reads
  // it.
  const UnitPtr mover = world.Put(world.opponent(), 0, 2, 4).shared_from_this();
  Unit& partner = world.Put(world.opponent(), 0, 3, 4);
  CellOilDerrick& derrick = *world.cell(2, 4).place.oilDerrick;
  ASSERT_EQ(derrick.owner, &world.opponent());
  derrick.stepsTillCapture = 1;

  const AI_Target& t = Listed(K::Merge, 3, 4);
  // Play would run to the end; this test stops in between, so it records the callback itself.
  AIManager::Instance()->target_Processor.ProcessTarget(t, [this] {
    ++calls;
    calledAt = Now();
  });
  EXPECT_EQ(derrick.stepsTillCapture, Settings::stepsTillOilCaptureMax);
  while (Gliding()) PlayFrame();
  const Micros arrived = Now();
  // The mover is gone at once, its claim on the derrick with it.
  EXPECT_EQ(At(2, 4), nullptr);
  EXPECT_EQ(mover->place.cell, nullptr);
  EXPECT_EQ(derrick.owner, nullptr);
  EXPECT_EQ(world.opponent().units.units.size(), 1u);
  EXPECT_EQ(At(3, 4), &partner);
  // The reservation holds the cell until the merged unit stands there.
  EXPECT_TRUE(world.cell(3, 4).place.isReserved);
  // Within this time the merged unit appears: two of level 0 make one of level 1. The turn is not
  // over yet.
  world.advance(0.35f);
  ASSERT_NE(At(3, 4), nullptr);
  EXPECT_EQ(At(3, 4)->props.Level(), 1);
  EXPECT_FALSE(world.cell(3, 4).place.isReserved);
  EXPECT_EQ(calls, 0);
  // 0.35 and 0.15 add up to the half second after which the callback is due.
  world.advance(0.15f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledAt, arrived + kHalfSecond);
}

// ---- bonuses ----

struct BonusCase {
  const char* name;
  char token;
  bool glidesBack;
  bool delayed;
  bool collects;
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class BonusSequence : public ActionSequence, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusSequence, EndsAsItsKindWants) {
  const BonusCase& c = GetParam();
  world.SetupSides(RaceKinds::Robots, RaceKinds::Aliens);
  // A named string, because the row varies by case and its text must last through the SketchBoard
  // call.
  const std::string bonusRow = std::string("~  ~  ") + c.token + "  ~  ~";
  SketchBoard(world, {"~  ~  ~  ~  ~",
                      "~  ~  e1 ~  ~",
                      bonusRow,
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~",
                      "~  ~  ~  ~  ~"});
  const UnitPtr u = At(2, 4)->shared_from_this();
  AI_WaveCounter& counter = *AIManager::Instance()->waveCounter;
  // Starting at 2 of 9 makes both outcomes visible: resources raise it to 9, the other bonuses
  // leave it at 2.
  counter.maxValue = 9;
  counter.curValue = 2;
  int collected = 0;
  int counterShown = 0;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_ENEMY_COLLECT_RES, [&] { ++collected; });
  subs.Add(MessageKinds::UPDATE_ENEMY_COUNTER, [&] { ++counterShown; });
  Play(Listed(K::Bonus, 2, 3));
  EXPECT_EQ(callsInsideTheCall, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(calledAt, glideEndedAt + (c.delayed ? kHalfSecond : 0));
  EXPECT_EQ(collected, c.collects ? 1 : 0);
  // Resources fill the wave counter: the next turn may bring a wave.
  EXPECT_EQ(counter.curValue, c.collects ? 9 : 2);
  EXPECT_EQ(counterShown, c.collects ? 1 : 0);
  EXPECT_FALSE(u->charge.IsCharged());
  if (c.glidesBack) {
    // Compares views, not cells, because it is the view that glides back to (2,4).
    const engine::Vec2 home = world.cell(2, 4).View()->transform().position().xy();
    EXPECT_LT((u->view->transform().position().xy() - home).Length(), 0.1f);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BonusSequence,
                         ::testing::Values(BonusCase{"NewUnitGlidesBack", 'P', true, false, false},
                                           BonusCase{"ResourcesEndsOnArrival", 'E', false, false, true},
                                           BonusCase{"HealHalfASecondLater", 'B', false, true, false},
                                           BonusCase{"UpgradeHalfASecondLater", 'U', false, true, false},
                                           BonusCase{"ScienceHalfASecondLater", 'S', false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
