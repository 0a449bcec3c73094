/*
 * Exercises a unit's stored power, its effective power and its turn charge on units placed in a
 * scripted world. The stored value is the field power.power, while Power() derives the effective
 * one from it and the surface underfoot, so tests write the field directly and then read both.
 * Hurt, Restore and Cure report their change through an out parameter, and the last test follows
 * that change through the command layer to the message bus.
 */
#include <gtest/gtest.h>

#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "tests/support/World.h"

namespace {

class UnitPowerTest : public ::testing::Test {
 protected:
  UnitPowerTest() { world.SetupSides(RaceKinds::Humans, RaceKinds::Atlants); }
  World world;
};

TEST_F(UnitPowerTest, NewUnitIsFullChargedAndNotSkipped) {
  // Levels count from 0, so level 2 is the third human unit.
  Unit& u = world.Put(world.human(), 2, 1, 1);
  EXPECT_EQ(u.props.Kind(), UnitKinds::Humans3);
  EXPECT_EQ(u.power.power, 4);
  EXPECT_EQ(u.power.Power(), 4);
  EXPECT_TRUE(u.charge.IsCharged());
  EXPECT_FALSE(u.charge.IsSkippedTurn());
  EXPECT_FALSE(u.power.IsHurted());
}

struct HurtCase {
  const char* name;
  bool atlant;  // an Atlants unit (water race) instead of a human one
  int level;
  SurfaceKinds surface;
  int stored;
  int hurt;
  // Loss in effective power. It may be less than hurt (10 asked, 4 lost) and less than the drop in
  // stored power (1 stored, 0 lost).
  int fact;
  int storedAfter;
  int effectiveAfter;
};

class HurtTest : public UnitPowerTest, public ::testing::WithParamInterface<HurtCase> {};

TEST_P(HurtTest, ReportsTheLossActuallySuffered) {
  const HurtCase& c = GetParam();
  world.SetSurface(2, 2, c.surface);
  Unit& u = world.Put(c.atlant ? world.opponent() : world.human(), c.level, 2, 2);
  u.power.power = c.stored;
  // A value no case expects, so a Hurt that leaves the out parameter unset fails the check.
  int fact = -99;
  u.power.Hurt(c.hurt, fact);
  EXPECT_EQ(fact, c.fact);
  EXPECT_EQ(u.power.power, c.storedAfter);
  EXPECT_EQ(u.power.Power(), c.effectiveAfter);
}

// Mountains add 1: stored 1 counts as 2, a hit of 2 is lost in full, and stored power ends at -1
// so that the effective value is exactly 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, HurtTest,
    ::testing::Values(HurtCase{"NoBonusOverkill", false, 2, SurfaceKinds::Ground, 4, 10, 4, 0, 0},
                      HurtCase{"MountainsEndAtZero", false, 2, SurfaceKinds::Mountains, 1, 2, 2, -1, 0},
                      HurtCase{"NegativeBonusAtZeroLosesNothing", true, 0, SurfaceKinds::Ground, 1, 1, 0, 0, -1},
                      HurtCase{"PartialHit", false, 1, SurfaceKinds::Ground, 3, 2, 2, 1, 1},
                      HurtCase{"WaterRaceAwayFromWater", true, 1, SurfaceKinds::Forest, 4, 1, 1, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitPowerTest, RestoreFillsAndReportsTheGain) {
  // Replaces the sides chosen by the fixture. The Monsters base holds 12, so restoring from 3
  // gains 9.
  world.SetupSides(RaceKinds::Monsters, RaceKinds::Humans);
  Unit& base = world.Put(world.human(), 4, 0, 0);
  base.power.power = 3;
  int gain = 0;
  base.power.Restore(gain);
  EXPECT_EQ(gain, 9);
  EXPECT_EQ(base.power.power, 12);
}

TEST_F(UnitPowerTest, WaterPenaltyDependsOnStoredPower) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  world.SetSurface(3, 1, SurfaceKinds::Water);
  Unit& fighter = world.Put(world.human(), 3, 3, 1);  // planes may stand on water
  EXPECT_FALSE(fighter.power.IsHurted());  // full stored power, effective 5 of 6
  EXPECT_EQ(fighter.power.Power(), 5);

  fighter.power.power = 1;
  EXPECT_EQ(fighter.power.Power(), 1);  // no penalty at stored power 1
  int gain = 0;
  // Stored power goes from 1 to 3, but effective power only from 1 to 2.
  fighter.power.Cure(2, gain);
  EXPECT_EQ(fighter.power.power, 3);
  EXPECT_EQ(gain, 1);  // the penalty comes back with the cure
}

TEST_F(UnitPowerTest, CureNeverExceedsTheTypePower) {
  Unit& u = world.Put(world.human(), 1, 0, 0);
  u.power.power = 2;
  int gain = 0;
  u.power.Cure(5, gain);
  EXPECT_EQ(u.power.power, 3);
  EXPECT_EQ(gain, 1);
}

TEST_F(UnitPowerTest, ChargeCycleTakesTwoTurnEnds) {
  Unit& u = world.Put(world.human(), 0, 0, 0);
  u.charge.SpendCharge();
  EXPECT_FALSE(u.charge.IsCharged());
  // The first recharge after acting marks the rest turn; the second gives the charge back.
  u.charge.Recharge();
  EXPECT_FALSE(u.charge.IsCharged());
  EXPECT_TRUE(u.charge.IsSkippedTurn());
  u.charge.Recharge();
  EXPECT_TRUE(u.charge.IsCharged());
  u.charge.SpendCharge();  // a recharged unit that acts rests again
  EXPECT_FALSE(u.charge.IsCharged());
  EXPECT_FALSE(u.charge.IsSkippedTurn());
}

TEST_F(UnitPowerTest, HurtAndCureCommandsBroadcastTheEffectiveChange) {
  Unit& u = world.Put(world.human(), 1, 0, 0);
  std::vector<int> changes;
  world.engine().bus().AddListener(MessageKinds::ON_UNIT_POWER_CHANGE, [&](Unit* who, int d) {
    EXPECT_EQ(who, &u);
    changes.push_back(d);
  });
  // A zero hit sends no message, so the list starts with the real hit: 3 to 1 is -2, and the
  // capped cure back to 3 is +2.
  UnitCommonCommands::Hurt(u, 0);  // nothing below 1
  UnitCommonCommands::Hurt(u, 2);
  UnitCommonCommands::Cure(u, 5);
  EXPECT_EQ(changes, (std::vector<int>{-2, 2}));
  EXPECT_EQ(world.sounds.Count(Sounds::Heal), 1);
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimHeal), 1);
}

}  // namespace
