/*
 * Plays short battles and checks how derricks, towns and anomalies change hands, what a finished
 * capture costs or earns, and how the opponent's home row hurts human units. Putting a unit on a
 * site's cell claims the site and sets a countdown of 3, which the turn starts of the claiming
 * side bring down where the game mode has that rule. The tests drive it with full rounds or by
 * starting the human's turn directly, then read the board, the messages on the bus and the sounds
 * and effects kept by World. Random draws are scripted just before the call under test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/flow/GameManager.h"
#include "core/flow/IAIManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "core/units/UnitTownCaptureCommands.h"
#include "core/units/UnitsCaptureUpperLineChecker.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

GameStates State() { return GameManager::Instance()->state; }
// Starts the human's turn without ending one first, so a human countdown can be stepped several
// times with no opponent turn in between.
void HumanTurnStart() { PlayerManager::Instance()->StartTurn(); }

// The derrick's state as the HUD would show it: -1 free, 0 held, else the
// countdown of a capture in progress.
int DerrickState(const Cell& c) {
  // The derrick is dereferenced unchecked, so call this only for a cell on which CreateDerrick has
  // run.
  const CellOilDerrick& d = *c.place.oilDerrick;
  // The owner is looked at first: a derrick nobody claims reads as -1 whatever its countdown still
  // holds.
  if (!d.owner) return -1;
  return d.isCaptured ? 0 : d.stepsTillCapture;
}

// Runs three full rounds in a new world per mode. Placing the unit already claims the derrick, so
// the first sample is 3 in all five modes. In the three site modes the turn starts then give 2, 1
// and 0, while in Survival and Tactics it stays claimed at 3 and no capture is counted or heard.
TEST(OilCapture, ADerrickIsHeldAtTheThirdTurnStartOfItsSideOnlyInTheSiteModes) {
  const struct {
    GameModes mode;
    bool countsDown;
  } cases[] = {
      {GameModes::OilCapture, true}, {GameModes::Towns, true},    {GameModes::Science, true},
      {GameModes::Survival, false},  {GameModes::Tactics, false},
  };
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, c.mode);
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Enough on the board that no battle is decided meanwhile.
    world.Put(world.human(), Settings::maxLevel, 0, 0);
    world.Put(world.opponent(), 0, 4, 5);
    // A second derrick that nobody takes. Without it the captured one would be the last, which
    // wins the OilCapture battle and would break the PlayerTurn check below.
    world.cell(4, 3).place.CreateDerrick();
    Cell& derrick = world.cell(2, 2);
    derrick.place.CreateDerrick();
    world.Put(world.human(), 1, 2, 2);

    // Sampled before a turn has passed, so the list holds four values for three rounds.
    std::vector<int> seen{DerrickState(derrick)};
    for (int turn = 0; turn < 3; ++turn) {
      PlayerManager::Instance()->FinishTurn();
      world.AdvanceToHumanTurn();  // the opponent's turn, then the human's turn start
      seen.push_back(DerrickState(derrick));
    }
    EXPECT_EQ(State(), GameStates::PlayerTurn);
    EXPECT_EQ(seen, c.countsDown ? (std::vector<int>{3, 2, 1, 0}) : (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(UnitOilCaptureCommands::GetCapturedDerricksCount(world.human()), c.countsDown ? 1 : 0);
    EXPECT_EQ(world.sounds.Count(Sounds::OilCaptured), c.countsDown ? 1 : 0);
  }
}

// With a single derrick on the board, finishing its capture ends the battle. Two messages are
// expected in all: one while the capture is unfinished, and one sent after isCaptured was set, so
// a listener that reads the derrick sees the final state.
TEST(OilCapture, TheLastDerrickHeldWinsAndItsListenersSeeItHeld) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::OilCapture);
  Cell& derrick = world.cell(1, 3);
  derrick.place.CreateDerrick();
  std::vector<bool> heldWhenHeard;
  // Subscribed before the unit is placed, so a message sent by the placing is recorded as well.
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_OIL_CAPTURE, [&] { heldWhenHeard.push_back(derrick.place.oilDerrick->isCaptured); });

  world.Put(world.human(), 0, 1, 3);
  for (int i = 0; i < 3; ++i) HumanTurnStart();
  EXPECT_EQ(heldWhenHeard, (std::vector<bool>{false, true}));
  EXPECT_EQ(State(), GameStates::PlayerWin);
  // This count is still 1 once the capture is complete, so it includes held derricks and not just
  // those in progress.
  EXPECT_EQ(UnitOilCaptureCommands::GetCapturringDerricksCount(world.human()), 1);
  EXPECT_EQ(UnitOilCaptureCommands::GetDerricksCount(), 1);
}

// Follows one derrick through both sides. Two turn starts bring it from 3 to 1, leaving frees it,
// and coming back begins at 3 again instead of going on from 1. After three more starts it is
// held, and then it stays the human's with nobody on it.
TEST(OilCapture, LeavingFreesOnlyAnUnfinishedCaptureAndTheOtherSideStartsAgain) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::OilCapture);
  world.cell(4, 4).place.CreateDerrick();  // keeps the battle open
  Cell& derrick = world.cell(2, 2);
  derrick.place.CreateDerrick();
  Unit& u = world.Put(world.human(), 1, 2, 2);
  HumanTurnStart();
  HumanTurnStart();
  ASSERT_EQ(DerrickState(derrick), 1);
  UnitPlaceCommands::PlaceNow(u, world.cell(2, 1));
  EXPECT_EQ(DerrickState(derrick), -1);

  UnitPlaceCommands::PlaceNow(u, derrick);
  EXPECT_EQ(DerrickState(derrick), 3);
  for (int i = 0; i < 3; ++i) HumanTurnStart();
  UnitPlaceCommands::PlaceNow(u, world.cell(2, 1));
  EXPECT_EQ(DerrickState(derrick), 0);
  EXPECT_EQ(derrick.place.oilDerrick->owner, &world.human());

  // The opponent takes it away at once, and must wait out its own countdown.
  Unit& enemy = world.Put(world.opponent(), 1, 2, 2);
  // The human's count drops as soon as the enemy stands there, although the enemy's own capture
  // has only begun.
  EXPECT_EQ(UnitOilCaptureCommands::GetCapturedDerricksCount(world.human()), 0);
  EXPECT_EQ(derrick.place.oilDerrick->owner, &world.opponent());
  EXPECT_EQ(DerrickState(derrick), 3);
  HumanTurnStart();  // the human's turn starts count nothing for it
  EXPECT_EQ(DerrickState(derrick), 3);
  // Steps the opponent's countdown directly, as no opponent turn is played in this test. The call
  // counts only for the side passed to it.
  for (int i = 0; i < 3; ++i) UnitOilCaptureCommands::ProcessTurn(world.opponent());
  EXPECT_EQ(DerrickState(derrick), 0);
  EXPECT_EQ(UnitOilCaptureCommands::GetCapturedDerricksCount(world.opponent()), 1);

  // A death frees a capture in progress, and the killer's advance claims it.
  UnitCommonCommands::DestroyUnit(enemy);
  Unit& taker = world.Put(world.human(), 0, 2, 2);
  // A level 0 human has power 1, so a hurt of 5 is more than enough. CheckDeath is what takes it
  // off the board and frees the derrick.
  UnitCommonCommands::Hurt(taker, 5);
  UnitAttackCommands::CheckDeath(taker);
  EXPECT_EQ(DerrickState(derrick), -1);
  // Placing an opponent unit here plays the part of the killer moving onto the victim's cell.
  world.Put(world.opponent(), 0, 2, 2);
  EXPECT_EQ(DerrickState(derrick), 3);
  EXPECT_EQ(derrick.place.oilDerrick->owner, &world.opponent());
}

// Finishing a capture takes one level off the town: 2 becomes 1 and 4 becomes 3, while a town at
// level 0 is removed. The population it then gives is its remaining level plus one, so 2 and 4, or
// 0 when the town is gone.
TEST(TownCapture, ACompletedCaptureCostsTheTownALevelAndMayDestroyIt) {
  const struct {
    int level;
    std::optional<int> levelAfter;
    int population;
  } cases[] = {{2, 1, 2}, {4, 3, 4}, {0, std::nullopt, 0}};
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Towns);
    SCOPED_TRACE(c.level);
    Cell& cell = world.cell(2, 3);
    cell.place.CreateTown();
    CellTown& town = *cell.place.town;
    // The town is made the opponent's held property by writing its fields, so that the human's
    // arrival has something to take away.
    town.level = c.level;
    town.owner = &world.opponent();
    town.isCaptured = true;
    std::vector<std::pair<Cell*, int>> downs;
    engine::Subscriptions subs(world.engine().bus());
    subs.Add(MessageKinds::ON_TOWN_DOWN, [&](Cell* at, int count) { downs.emplace_back(at, count); });

    world.Put(world.human(), 1, 2, 3);
    // Between arrival and completion the town feeds neither side: the opponent has lost it and the
    // human does not hold it yet.
    EXPECT_EQ(UnitTownCaptureCommands::GetPopulation(world.opponent()), 0);
    EXPECT_EQ(UnitTownCaptureCommands::GetPopulation(world.human()), 0);
    for (int i = 0; i < 3; ++i) HumanTurnStart();

    // Comparing the whole list fixes the order, capture before boom, and also fails on an extra
    // sound.
    EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::OilCaptured, Sounds::Boom}));
    EXPECT_EQ(downs, (std::vector<std::pair<Cell*, int>>{{&cell, 1}}));
    ASSERT_EQ(cell.place.HasTown(), c.levelAfter.has_value());
    if (c.levelAfter) {
      EXPECT_EQ(cell.place.town->level, *c.levelAfter);
      EXPECT_TRUE(cell.place.town->IsCaptured(&world.human()));
    }
    EXPECT_EQ(UnitTownCaptureCommands::GetPopulation(world.human()), c.population);
  }
}

// The human is the owner in both cases; held only decides isCaptured.
struct TownSpec {
  int x, y, level;
  bool held = true;  // by the human; else being taken by it
};

// Picks the town that pays for a new unit. In the first row the held towns of level 1 or more are
// (1, 2) and (3, 3), so draw 1 takes the second and its level goes from 2 to 1. In the second row
// (3, 1) is the sole held town off row 0, and at level 0 it disappears. Towns still being taken
// are passed over even at a higher level.
TEST(TownCapture, ANewUnitCostsALevelOfAHeldTownWhereTheModeAsks) {
  const struct {
    const char* name;
    GameModes mode;
    bool superGrowth;
    std::vector<TownSpec> towns;
    // The draws the rule must use up; an empty list means it must not need one. The list does not
    // own its values, but written in braces inside the table they live as long as the table.
    std::initializer_list<int> draws;
    std::vector<int> levelsAfter;  // per town, -1 gone
  } cases[] = {
      {"a town of level 1 or more first",
       GameModes::Towns,
       false,
       {{0, 0, 0}, {1, 2, 1}, {3, 3, 2}, {4, 1, 3, false}},
       {1},
       {0, 1, 1, 3}},
      {"else one off row 0",
       GameModes::Towns,
       false,
       {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 4, 2, false}},
       {0},
       {0, 0, -1, 2}},
      {"else any", GameModes::Towns, false, {{0, 0, 0}, {2, 0, 0}}, {1}, {0, -1}},
      {"none held", GameModes::Towns, false, {{1, 1, 2, false}}, {}, {2}},
      {"science", GameModes::Science, false, {{0, 0, 3}}, {0}, {2}},
      {"science with super growth", GameModes::Science, true, {{0, 0, 3}}, {}, {3}},
      {"no population rule", GameModes::OilCapture, false, {{0, 0, 3}}, {}, {3}},
  };
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, c.mode);
    SCOPED_TRACE(c.name);
    if (c.superGrowth) world.human().scienceCollection.Add(ScienceKinds::SuperGrowth);
    // No row of the table has a town on (4, 0), so this unit does not stand on a town under test.
    // Keep that cell free in new rows.
    world.Put(world.human(), 1, 4, 0);  // an army, so nothing is decided
    for (const TownSpec& t : c.towns) {
      Cell& cell = world.cell(t.x, t.y);
      cell.place.CreateTown();
      cell.place.town->level = t.level;
      cell.place.town->owner = &world.human();
      cell.place.town->isCaptured = t.held;
    }
    int downs = 0;
    engine::Subscriptions subs(world.engine().bus());
    subs.Add(MessageKinds::ON_TOWN_DOWN, [&](Cell*, int count) { downs += count; });

    engine::Random::Script(c.draws);
    UnitTownCaptureCommands::OnNewUnitCreate(world.human());
    // A value left over would mean that the rule drew less often than the row expects.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    std::vector<int> levels;
    for (const TownSpec& t : c.towns) {
      const Cell& cell = world.cell(t.x, t.y);
      levels.push_back(cell.place.town ? cell.place.town->level : -1);
    }
    EXPECT_EQ(levels, c.levelsAfter);
    std::vector<int> before;
    for (const TownSpec& t : c.towns) before.push_back(t.level);
    // Compares with the starting levels: one message with count 1 if a town paid, none otherwise.
    // A town that disappears counts as changed, since its level reads as -1.
    EXPECT_EQ(downs, levels == before ? 0 : 1);
    // Paying for a unit is silent even when the town is destroyed, unlike losing a level to a
    // capture.
    EXPECT_EQ(world.sounds.Count(Sounds::Boom), 0);
    engine::Random::ClearScript();
  }
}

// Towns and Science refuse new units without a held town. A level 0 town is enough, which is why
// -1 and not 0 stands for no town in the table.
TEST(TownCapture, NewUnitsNeedPopulationOnlyWhereTheModeAsks) {
  const struct {
    GameModes mode;
    int townLevel;  // a held town of this level, or none for -1
    bool allowed;
  } cases[] = {
      {GameModes::Survival, -1, true}, {GameModes::OilCapture, -1, true}, {GameModes::Towns, -1, false},
      {GameModes::Towns, 0, true},     {GameModes::Science, -1, false},   {GameModes::Science, 2, true},
  };
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, c.mode, DifKinds::Hard);
    if (c.townLevel >= 0) {
      Cell& cell = world.cell(1, 0);
      cell.place.CreateTown();
      cell.place.town->level = c.townLevel;
      cell.place.town->owner = &world.human();
      cell.place.town->isCaptured = true;
    }
    EXPECT_EQ(UnitTownCaptureCommands::IsAvNewUnitGeneration(world.human()), c.allowed) << static_cast<int>(c.mode);
    EXPECT_EQ(UnitTownCaptureCommands::GetTargetPopulation(), 21);
  }
}

// Each third turn start lowers the anomaly by a level and pays p points, so nine starts take it
// from 2 through 1 and 0 to gone. Level 0 still lasts three starts. With the breakthrough p is 2,
// and the points read 0, 0, 2, 2, 2, 4, 4, 4, 6.
TEST(AnomalyCapture, AUnitWearsALevelTwoAnomalyDownEveryThirdTurnStartAndGainsPoints) {
  for (bool breakthrough : {false, true}) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
    SCOPED_TRACE(breakthrough);
    if (breakthrough) world.human().scienceCollection.Add(ScienceKinds::ScienceBreakthrough);
    // Far below the next science's price, so no drop is held back by it.
    for (ScienceKinds s : {ScienceKinds::Army3, ScienceKinds::Army4, ScienceKinds::Army5}) {
      world.human().scienceCollection.Add(s);
    }
    Cell& cell = world.cell(2, 2);
    cell.place.CreateAnomaly();
    cell.place.anomaly->level = 2;
    int downs = 0;
    engine::Subscriptions subs(world.engine().bus());
    subs.Add(MessageKinds::ON_ANOMALY_DOWN, [&](Cell* at) { downs += at == &cell ? 1 : 0; });
    world.Put(world.human(), 1, 2, 2);

    std::vector<int> levels, points;  // after each turn start; level -1 gone
    for (int i = 0; i < 9; ++i) {
      HumanTurnStart();
      levels.push_back(cell.place.anomaly ? cell.place.anomaly->level : -1);
      points.push_back(world.human().scienceCounter.curPoints);
    }
    const int p = breakthrough ? 2 : 1;
    EXPECT_EQ(levels, (std::vector<int>{2, 2, 1, 1, 1, 0, 0, 0, -1}));
    EXPECT_EQ(points, (std::vector<int>{0, 0, p, p, p, 2 * p, 2 * p, 2 * p, 3 * p}));
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(world.sounds.Count(Sounds::OilCaptured), 3);
    EXPECT_EQ(world.opponent().scienceCounter.curPoints, 0);
    EXPECT_EQ(UnitAnomalyCaptureCommands::GetPointsForAnomalyCapture(world.human()), p);
  }
}

TEST(AnomalyCapture, OutsideTheScienceModeAnAnomalyIsClaimedButNeverWorn) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Towns);
  Cell& cell = world.cell(2, 2);
  cell.place.CreateAnomaly();
  Unit& u = world.Put(world.human(), 1, 2, 2);
  // Four starts are one more than a full countdown needs, so a countdown that ran here would show.
  for (int i = 0; i < 4; ++i) HumanTurnStart();
  EXPECT_EQ(cell.place.anomaly->owner, &world.human());
  EXPECT_EQ(cell.place.anomaly->stepsTillCapture, 3);
  UnitPlaceCommands::PlaceNow(u, world.cell(2, 1));
  EXPECT_EQ(cell.place.anomaly->owner, nullptr);
}

// Row 5 is the opponent's home row. Draws 29 and 30 sit on both sides of the limit: the first unit
// loses one power, the second none. The human on row 4 and the opponent's own unit on row 5 are
// left alone.
TEST(UpperLine, EachHumanUnitOnTheOpponentsHomeRowIsHitOnADrawBelowThirty) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Unit& hit = world.Put(world.human(), 2, 0, 5);
  Unit& missed = world.Put(world.human(), 2, 2, 5);
  Unit& below = world.Put(world.human(), 2, 1, 4);
  Unit& enemy = world.Put(world.opponent(), 2, 4, 5);
  const int full = hit.power.power;

  engine::Random::Script({29, 30});
  UnitsCaptureUpperLineChecker::ProcessTurn();
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  EXPECT_EQ(hit.power.power, full - 1);
  EXPECT_EQ(missed.power.power, full);
  EXPECT_EQ(below.power.power, full);
  EXPECT_EQ(enemy.power.power, enemy.props.sUnit->power);
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Boom}));
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimAttack), 1);
}

// A draw of 0 hits, power 1 falls to 0 and the unit is removed. Its unfinished capture is freed,
// and the opponent gets the kill although none of its units attacked.
TEST(UpperLine, AHitUnitAtPowerOneDiesAndGivesUpTheSiteItWasTaking) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::OilCapture);
  world.cell(0, 1).place.CreateDerrick();
  Cell& cell = world.cell(3, 5);
  cell.place.CreateDerrick();
  world.Put(world.human(), 0, 3, 5);  // power 1
  // Stands off row 5, so it takes no draw and is the one human unit left at the end.
  world.Put(world.human(), 2, 0, 0);
  engine::Random::Script({0});
  UnitsCaptureUpperLineChecker::ProcessTurn();
  EXPECT_FALSE(cell.place.HasUnit());
  EXPECT_EQ(cell.place.oilDerrick->owner, nullptr);
  EXPECT_EQ(world.human().units.units.size(), 1u);
  EXPECT_EQ(world.opponent().enemiesCounter.killedEnemiesCount, 1);
}

}  // namespace
