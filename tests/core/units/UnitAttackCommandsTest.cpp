/*
 * Checks one attack from its random draws to its aftermath. The first tests collect the values
 * that the damage and counter rules can return; the others run ProcessBattle and look at who
 * lives, who moves, who is upgraded and which messages, kills and captures follow. The attacker
 * usually stands on (2, 1) and the defender on (2, 2), with the human's side attacking. An upgrade
 * replaces the unit object, so after a kill the tests read the unit from its cell or keep a shared
 * pointer to the old one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>

#include "core/messages/MessageKinds.h"
#include "core/units/UnitAttackCommands.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

// Every result a rule gives when its draw is scripted to each value in turn;
// a draw outside the rule's range is refused by the script.
std::set<int> Outcomes(const std::function<int()>& rule) {
  // The rule runs once for each of 14 scripted values on the same units, so it must not change
  // them. A rule that needs no draw returns the same result each time and leaves a set of one.
  std::set<int> out;
  // The span must reach past both ends of the ranges tested. The largest result expected below is
  // 8, so a rule that accepted too wide a range would show up as extra values.
  for (int v = -1; v <= 12; ++v) {
    // A value the last rule did not use would otherwise still be waiting in the script.
    engine::Random::ClearScript();
    engine::Random::Script({v});
    try {
      out.insert(rule());
    } catch (const std::logic_error&) {
    }
  }
  engine::Random::ClearScript();
  return out;
}

struct DrawCase {
  // Becomes part of the test's name, so GoogleTest needs it unique and made of letters, digits or
  // underscores.
  const char* name;
  RaceKinds attackerRace;
  int attackerLevel;
  RaceKinds defenderRace;
  GameModes mode;
  ScienceKinds defenderScience;  // learned by the defender's side; None for nothing
  std::set<int> damage;
  std::set<int> counter;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest builds a new fixture for each case, so no board or research carries over.
class DrawTest : public ::testing::TestWithParam<DrawCase> {
 protected:
  World world;
};

// The defender is a level 0 unit in each case, so the ranges follow from the attacker. The sets
// are compared whole: a missing value fails as well as an extra one.
TEST_P(DrawTest, DamageAndCounterComeFromTheAttackersPower) {
  const DrawCase& c = GetParam();
  world.SetupSides(c.attackerRace, c.defenderRace, c.mode);
  if (c.defenderScience != ScienceKinds::None) world.opponent().scienceCollection.Add(c.defenderScience);
  Unit& uA = world.Put(world.human(), c.attackerLevel, 2, 1);
  Unit& uD = world.Put(world.opponent(), 0, 2, 2);
  EXPECT_EQ(Outcomes([&] { return UnitAttackCommands::GetDamage(uA, uD); }), c.damage);
  EXPECT_EQ(Outcomes([&] { return UnitAttackCommands::GetContrDamage(uA, uD); }), c.counter);
}

// For a melee attacker of power 9 damage is drawn from 4 to 8 and the counter from 1 to 3; at
// power 3 these shrink to 1 to 2 and just 1. The distance attacker of power 10 deals 1 to 4
// instead. A distance attacker takes no counter unless the defender is a distance unit too or its
// side has learned Contrattack.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawTest,
    ::testing::Values(
        DrawCase{"SoldierPowerOne", RaceKinds::Humans, 0, RaceKinds::Aliens, GameModes::Survival, ScienceKinds::None,
                 {1}, {0}},
        DrawCase{"TankPowerThree", RaceKinds::Humans, 1, RaceKinds::Aliens, GameModes::Survival, ScienceKinds::None,
                 {1, 2}, {1}},
        DrawCase{"DragonPowerNine", RaceKinds::Monsters, 3, RaceKinds::Aliens, GameModes::Survival,
                 ScienceKinds::None, {4, 5, 6, 7, 8}, {1, 2, 3}},
        DrawCase{"RocketLauncherTakesNoCounter", RaceKinds::Humans, 2, RaceKinds::Aliens, GameModes::Survival,
                 ScienceKinds::None, {1}, {0}},
        DrawCase{"CosmoStrikesBackAtARocketLauncher", RaceKinds::Humans, 2, RaceKinds::Cosmo, GameModes::Survival,
                 ScienceKinds::None, {1}, {1}},
        DrawCase{"CounterAttackResearchStrikesBack", RaceKinds::Humans, 2, RaceKinds::Aliens, GameModes::Science,
                 ScienceKinds::Contrattack, {1}, {1}},
        DrawCase{"RocketBasePowerTen", RaceKinds::Humans, 4, RaceKinds::Cosmo, GameModes::Survival,
                 ScienceKinds::None, {1, 2, 3, 4}, {1, 2, 3, 4}},
        DrawCase{"FighterIsADistanceAttacker", RaceKinds::Humans, 3, RaceKinds::Aliens, GameModes::Survival,
                 ScienceKinds::None, {1, 2}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Being a base does not settle it: at level 4 the Humans, Aliens and Atlants bases strike from a
// distance, those of Monsters and Robots do not.
TEST(Battle, DistanceAttackersAreRangedTypesAndSomeBases) {
  World world;
  const struct {
    RaceKinds race;
    int level;
    bool distance;
  } cases[] = {
      {RaceKinds::Humans, 0, false},  {RaceKinds::Humans, 2, true},   {RaceKinds::Humans, 3, true},
      {RaceKinds::Humans, 4, true},   {RaceKinds::Aliens, 4, true},   {RaceKinds::Atlants, 4, true},
      {RaceKinds::Monsters, 4, false}, {RaceKinds::Robots, 4, false}, {RaceKinds::Cosmo, 0, true},
  };
  for (const auto& c : cases) {
    // The two sides need different races, because a unit's owner is found from its race.
    world.SetupSides(c.race, c.race == RaceKinds::Humans ? RaceKinds::Aliens : RaceKinds::Humans);
    const Unit& u = world.Put(world.human(), c.level, 0, 0);
    EXPECT_EQ(UnitAttackCommands::IsDistanceUnit(u), c.distance) << u.props.Name();
  }
}

class BattleTest : public ::testing::Test {
 protected:
  World world;
  // Members are initialised in the order they are declared, so world has to stay above these two
  // references into it.
  Cell& aCell = world.cell(2, 1);
  Cell& dCell = world.cell(2, 2);
};

// The script serves its values in order, so 5 must be the damage and 2 the counter. Drawn the
// other way round, 2 would fall outside the damage range. Both units survive at power 7 and keep
// their cells.
TEST_F(BattleTest, DamageIsDrawnBeforeTheCounter) {
  world.SetupSides(RaceKinds::Monsters, RaceKinds::Aliens);
  Unit& dragon = world.Put(world.human(), 3, 2, 1);
  Unit& ufoBase = world.Put(world.opponent(), 4, 2, 2);
  engine::Random::Script({5, 2});  // damage in [4, 9), counter in [1, 4)
  UnitAttackCommands::ProcessBattle(dragon, ufoBase);
  EXPECT_EQ(ufoBase.power.power, 12 - 5);
  EXPECT_EQ(dragon.power.power, 9 - 2);
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  EXPECT_EQ(dCell.place.unit.get(), &ufoBase);
  EXPECT_EQ(aCell.place.unit.get(), &dragon);
}

struct KillCase {
  const char* name;
  RaceKinds attackerRace;
  RaceKinds defenderRace;
  int attackerLevel;
  SurfaceKinds attackerSurface;
  int defenderLevel;
  SurfaceKinds defenderSurface;
  GameModes mode;
  ScienceKinds attackerScience;
  // Whether the killer ends on the victim's cell; if not, that cell must be empty.
  bool advances;
  int levelAfter;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KillTest : public ::testing::TestWithParam<KillCase> {
 protected:
  World world;
};

// The victim has power 1, so no draw needs scripting. The killer is then looked for on the one
// cell where it should stand, and must be the sole unit left to its side.
TEST_P(KillTest, TheKillerAdvancesWhereItMayAndUpgradesOnAStrongerVictim) {
  const KillCase& c = GetParam();
  world.SetupSides(c.attackerRace, c.defenderRace, c.mode);
  if (c.attackerScience != ScienceKinds::None) world.human().scienceCollection.Add(c.attackerScience);
  world.SetSurface(2, 1, c.attackerSurface);
  world.SetSurface(2, 2, c.defenderSurface);
  Unit& attacker = world.Put(world.human(), c.attackerLevel, 2, 1);
  Unit& victim = world.Put(world.opponent(), c.defenderLevel, 2, 2);
  victim.power.power = 1;  // any hit kills
  // Keeps the old unit alive past an upgrade, so that its address cannot be reused and the pointer
  // comparison below stays meaningful.
  const UnitPtr keep = attacker.shared_from_this();

  UnitAttackCommands::ProcessBattle(attacker, victim);

  EXPECT_EQ(world.opponent().units.units.size(), 0u);
  EXPECT_EQ(world.human().enemiesCounter.killedEnemiesCount, 1);
  Cell& standing = world.cell(2, c.advances ? 2 : 1);
  EXPECT_FALSE(world.cell(2, c.advances ? 1 : 2).place.HasUnit());
  ASSERT_TRUE(standing.place.HasUnit());
  const Unit& after = *standing.place.unit;
  EXPECT_EQ(after.props.Level(), c.levelAfter);
  ASSERT_EQ(world.human().units.units.size(), 1u);
  EXPECT_EQ(world.human().units.units[0].get(), &after);
  // An upgrade shows as a changed level, and it must also be a different object, charged and at
  // the full power of its new type.
  const bool upgraded = c.levelAfter != c.attackerLevel;
  EXPECT_EQ(&after == keep.get(), !upgraded);
  if (upgraded) {
    EXPECT_TRUE(after.charge.IsCharged());
    EXPECT_EQ(after.power.power, after.props.sUnit->power);
  }
  world.advance(0.5f);
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimUpgrade), upgraded ? 1 : 0);
}

constexpr auto G = SurfaceKinds::Ground;
constexpr auto W = SurfaceKinds::Water;
constexpr auto M = SurfaceKinds::Mountains;
constexpr auto NoScience = ScienceKinds::None;

// The victim must be of a higher level than the killer: 1 beating 2 becomes 2, and 2 beating 3
// becomes 3, but 3 beating a level 4 base stays 3. The ground that counts is that under the killer
// after the battle, so the robot is held back by the water it stayed on and the atlant by the
// mountains it moved to.
INSTANTIATE_TEST_SUITE_P(
    Cases, KillTest,
    ::testing::Values(
        KillCase{"TankAdvances", RaceKinds::Humans, RaceKinds::Aliens, 1, G, 0, G, GameModes::Survival, NoScience,
                 true, 1},
        KillCase{"TankKeepsOffWater", RaceKinds::Humans, RaceKinds::Monsters, 1, G, 0, W, GameModes::Survival,
                 NoScience, false, 1},
        KillCase{"RocketLauncherStays", RaceKinds::Humans, RaceKinds::Aliens, 2, G, 0, G, GameModes::Survival,
                 NoScience, false, 2},
        KillCase{"PlanesNeverAdvance", RaceKinds::Humans, RaceKinds::Aliens, 3, G, 0, G, GameModes::Survival,
                 NoScience, false, 3},
        KillCase{"KillingAStrongerUnitUpgradesWhereTheKillerNowStands", RaceKinds::Humans, RaceKinds::Aliens, 1, G,
                 2, G, GameModes::Survival, NoScience, true, 2},
        KillCase{"LevelTwoKillingLevelThreeBecomesLevelThree", RaceKinds::Humans, RaceKinds::Aliens, 2, G, 3, G,
                 GameModes::Survival, NoScience, false, 3},
        KillCase{"NoBaseFromAKill", RaceKinds::Humans, RaceKinds::Aliens, 3, G, 4, G, GameModes::Survival,
                 NoScience, false, 3},
        KillCase{"NoUpgradeOntoWaterTheNextTypeCannotHold", RaceKinds::Robots, RaceKinds::Aliens, 2, W, 3, G,
                 GameModes::Survival, NoScience, false, 2},
        KillCase{"NoUpgradeOntoMountainsTheNextTypeCannotHold", RaceKinds::Atlants, RaceKinds::Aliens, 2, G, 3, M,
                 GameModes::Survival, NoScience, true, 2},
        KillCase{"ShipsLetTheUpgradeStandOnWater", RaceKinds::Robots, RaceKinds::Aliens, 2, W, 3, G,
                 GameModes::Science, ScienceKinds::Ships, false, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The zombie does not advance after its kill. On ground a second one appears where the larva
// stood, giving two units; on water the cell stays empty and the side has one.
TEST_F(BattleTest, AZombieRisesOnTheVictimsCellWhereAZombieMayStand) {
  for (const SurfaceKinds surface : {SurfaceKinds::Ground, SurfaceKinds::Water}) {
    world.SetupSides(RaceKinds::Zombiez, RaceKinds::Monsters);
    world.SetSurface(2, 2, surface);
    Unit& zombie = world.Put(world.human(), 0, 2, 1);
    Unit& larva = world.Put(world.opponent(), 0, 2, 2);
    larva.power.power = 1;
    UnitAttackCommands::ProcessBattle(zombie, larva);
    EXPECT_EQ(aCell.place.unit.get(), &zombie);  // the killer stays
    EXPECT_TRUE(world.opponent().units.units.empty());
    const bool rises = surface == SurfaceKinds::Ground;
    ASSERT_EQ(dCell.place.HasUnit(), rises);
    EXPECT_EQ(world.human().units.units.size(), rises ? 2u : 1u);
    if (rises) {
      EXPECT_EQ(dCell.place.unit->props.Kind(), UnitKinds::Zombiez1);
    }
  }
}

// The opponent's half begins at row 3. The counter runs on through both rounds, so a death on row
// 2 must leave it at 0 and the one on row 3 raise it to 1.
TEST_F(BattleTest, ADefenderDyingInItsOwnHalfIsAnnounced) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  int heard = 0;
  world.engine().bus().AddListener(MessageKinds::ON_ENEMY_DIE_ON_HIS_TER, [&] { ++heard; });
  const struct {
    int y, heardAfter;
  } cases[] = {{2, 0}, {3, 1}};
  for (const auto& c : cases) {
    Unit& tank = world.Put(world.human(), 1, 0, c.y - 1);
    Unit& alien = world.Put(world.opponent(), 0, 0, c.y);
    alien.power.power = 1;
    UnitAttackCommands::ProcessBattle(tank, alien);
    EXPECT_EQ(heard, c.heardAfter) << "defender on row " << c.y;
    // The tank has advanced onto row 2, the cell where the next round puts its own tank. Its
    // victim was of level 0, so it was not upgraded and the reference still names the unit on the
    // board.
    UnitCommonCommands::DestroyUnit(tank);
  }
}

// The larva's hit leaves the base alive, and the loss of its charge is what shows the poison. In
// Survival the same attack leaves it charged, so the research works through the mode.
TEST_F(BattleTest, ASurvivorPoisonedByTheFangLosesItsCharge) {
  for (const GameModes mode : {GameModes::Science, GameModes::Survival}) {
    world.SetupSides(RaceKinds::Monsters, RaceKinds::Humans, mode);  // monsters start with PoisonFang
    Unit& larva = world.Put(world.human(), 0, 2, 1);
    Unit& base = world.Put(world.opponent(), 4, 2, 2);
    UnitAttackCommands::ProcessBattle(larva, base);
    ASSERT_EQ(dCell.place.unit.get(), &base);
    EXPECT_EQ(base.charge.IsCharged(), mode != GameModes::Science);
    EXPECT_EQ(aCell.place.unit.get(), &larva);
  }
}

TEST_F(BattleTest, AnAttackerReplacedOnItsCellRestartsItsOwnUnfinishedCapture) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens, GameModes::OilCapture);
  aCell.place.CreateDerrick();
  Unit& tank = world.Put(world.human(), 1, 2, 1);
  Unit& base = world.Put(world.opponent(), 4, 2, 2);
  // Lowered after placing, which set it to 3, so that a restart can be told from an untouched
  // countdown.
  aCell.place.oilDerrick->stepsTillCapture = 1;
  // The tank deals at most 2 to a base of power 12 and takes 1 of its own 3, so both survive
  // whatever is drawn. The tank is placed on its cell again, which begins the capture anew.
  UnitAttackCommands::ProcessBattle(tank, base);
  EXPECT_EQ(aCell.place.oilDerrick->owner, &world.human());
  EXPECT_EQ(aCell.place.oilDerrick->stepsTillCapture, 3);
}

TEST_F(BattleTest, DeathCreditsTheOtherSideAndGivesUpTheSiteBeingTaken) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens, GameModes::OilCapture);
  int counterChanges = 0;
  world.engine().bus().AddListener(MessageKinds::ON_ENEMY_COUNTER_CHANGE, [&] { ++counterChanges; });
  for (const bool held : {false, true}) {
    Cell& cell = world.cell(held ? 3 : 1, 1);
    cell.place.CreateDerrick();
    Unit& soldier = world.Put(world.human(), 0, cell.x(), cell.y());
    // Written after the placing has claimed the derrick, to get a held one without waiting for
    // turns.
    cell.place.oilDerrick->isCaptured = held;

    UnitAttackCommands::CheckDeath(soldier);  // alive: nothing
    EXPECT_EQ(cell.place.unit.get(), &soldier);

    // Setting the power does not remove the unit by itself; the death check does, and it frees the
    // derrick unless the capture was finished.
    soldier.power.power = 0;
    UnitAttackCommands::CheckDeath(soldier);
    EXPECT_FALSE(cell.place.HasUnit());
    EXPECT_EQ(cell.place.oilDerrick->owner, held ? &world.human() : nullptr);
  }
  EXPECT_TRUE(world.human().units.units.empty());
  // Both deaths count for the opponent and none for the soldier's own side, with one message for
  // each.
  EXPECT_EQ(world.opponent().enemiesCounter.killedEnemiesCount, 2);
  EXPECT_EQ(world.human().enemiesCounter.killedEnemiesCount, 0);
  EXPECT_EQ(counterChanges, 2);
}

// The bombs reach the cells around the target, diagonals included, and do not ask whose unit
// stands there: the human tank on (1, 2) falls from 3 to 2 and the enemy of power 1 on (3, 3)
// dies. The enemy two rows further up is out of reach.
TEST_F(BattleTest, SuperBombsHitEveryoneAroundTheTargetButTheAttacker) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  world.human().scienceCollection.Add(ScienceKinds::SuperBombs);
  Unit& launcher = world.Put(world.human(), 2, 2, 1);
  Unit& bomber = world.Put(world.opponent(), 3, 2, 2);  // killing it upgrades the launcher in place
  bomber.power.power = 1;
  Unit& friendNear = world.Put(world.human(), 1, 1, 2);
  world.Put(world.opponent(), 0, 3, 3);  // power 1
  Unit& enemyFar = world.Put(world.opponent(), 0, 2, 4);

  UnitAttackCommands::ProcessBattle(launcher, bomber);

  ASSERT_TRUE(aCell.place.HasUnit());
  EXPECT_EQ(aCell.place.unit->props.Kind(), UnitKinds::Humans4);
  // The kill replaced the launcher by a new unit that also stands beside the target, so sparing
  // the attacker has to hold for its replacement too.
  EXPECT_FALSE(aCell.place.unit->power.IsHurted());
  EXPECT_EQ(friendNear.power.power, 2);
  EXPECT_FALSE(world.cell(3, 3).place.HasUnit());
  // The bomber and the unit killed by the bombs both count.
  EXPECT_EQ(world.human().enemiesCounter.killedEnemiesCount, 2);
  EXPECT_FALSE(enemyFar.power.IsHurted());
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimAttack), 2);  // one per unit the bombs hit
}

// The research is learned here as well, so the mode alone keeps the neighbour unhurt.
TEST_F(BattleTest, NoBombsOutsideTheScienceMode) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens);
  world.human().scienceCollection.Add(ScienceKinds::SuperBombs);
  Unit& launcher = world.Put(world.human(), 2, 2, 1);
  Unit& base = world.Put(world.opponent(), 4, 2, 2);
  Unit& friendNear = world.Put(world.human(), 1, 1, 2);
  UnitAttackCommands::ProcessBattle(launcher, base);
  EXPECT_FALSE(friendNear.power.IsHurted());
}

}  // namespace
