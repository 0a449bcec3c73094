/*
 * Checks what happens when a unit is put on a cell, upgraded, downgraded, merged or cured, and how
 * its side and home half are found. Placing has effects beyond the move: it can restart a capture
 * and lift a unit left without power. Upgrades, downgrades and merges replace the unit object, so
 * the tests hold a shared pointer to the old one and compare it with what the cell and the
 * player's list hold afterwards. Most tests share one board across their rounds and destroy the
 * unit at the end of each.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/flow/GameModeManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

class PlaceTest : public ::testing::Test {
 protected:
  PlaceTest() { world.SetupSides(RaceKinds::Humans, RaceKinds::Atlants); }
  World world;
};

enum class Site { Derrick, Town, Anomaly };

// Puts a unit back on the cell it already stands on, with the countdown lowered to 1. An
// unfinished capture goes back to 3, while a held site keeps its 1 and its owner.
TEST_F(PlaceTest, PlacingAgainOnTheOwnCellRestartsOnlyAnUnfinishedCapture) {
  const struct {
    Site site;
    bool held;
    int countdownAfter;
  } cases[] = {
      {Site::Derrick, false, 3}, {Site::Derrick, true, 1}, {Site::Town, false, 3},
      {Site::Town, true, 1},     {Site::Anomaly, false, 3},  // an anomaly is never held
  };
  int x = 0;
  for (const auto& c : cases) {
    Cell& cell = world.cell(x, 2);
    if (c.site == Site::Derrick) cell.place.CreateDerrick();
    if (c.site == Site::Town) cell.place.CreateTown();
    if (c.site == Site::Anomaly) cell.place.CreateAnomaly();
    // Each case moves on to the next column, so no site or unit of an earlier case is in its way.
    Unit& u = world.Put(world.human(), 1, x++, 2);
    int* countdown = nullptr;
    // The three site types are separate structs, so these two pointers let the checks below treat
    // them alike.
    Player* const* owner = nullptr;
    if (c.site == Site::Derrick) {
      countdown = &cell.place.oilDerrick->stepsTillCapture;
      owner = &cell.place.oilDerrick->owner;
      // Set after the placing, which claimed the site for the human.
      cell.place.oilDerrick->isCaptured = c.held;
    } else if (c.site == Site::Town) {
      countdown = &cell.place.town->stepsTillCapture;
      owner = &cell.place.town->owner;
      cell.place.town->isCaptured = c.held;
    } else {
      countdown = &cell.place.anomaly->stepsTillCapture;
      owner = &cell.place.anomaly->owner;
    }
    ASSERT_EQ(*owner, &world.human());
    *countdown = 1;

    UnitPlaceCommands::PlaceNow(u, cell);
    SCOPED_TRACE(static_cast<int>(c.site) * 10 + c.held);
    EXPECT_EQ(*countdown, c.countdownAfter);
    EXPECT_EQ(*owner, &world.human());
    EXPECT_EQ(cell.place.unit.get(), &u);
    EXPECT_EQ(u.place.cell, &cell);
  }
}

// Stored and effective power differ by the atlant's terrain bonus. A stored 0 becomes 1 in both
// places, but away from water the bonus of -1 brings the effective power back to 0, while beside
// water it stays 1. A stored 3 is not lifted, and ashore it counts as 2.
TEST_F(PlaceTest, PlacingLiftsAUnitLeftAtNoPowerToStoredPowerOne) {
  world.SetSurface(0, 0, SurfaceKinds::Water);  // (1, 0) lies beside it, (4, 5) far from any water
  const struct {
    int stored, x, y, storedAfter, effectiveAfter;
  } cases[] = {
      {0, 4, 5, 1, 0},  // ashore: still at no power, but on the board until a death check
      {0, 1, 0, 1, 1},
      {3, 4, 5, 3, 2},
  };
  for (const auto& c : cases) {
    Unit& atlant = world.Put(world.opponent(), 1, 0, 0);
    atlant.power.power = c.stored;
    UnitPlaceCommands::PlaceNow(atlant, world.cell(c.x, c.y));
    EXPECT_EQ(atlant.power.power, c.storedAfter) << c.stored << " to " << c.x << "," << c.y;
    EXPECT_EQ(atlant.power.Power(), c.effectiveAfter) << c.stored << " to " << c.x << "," << c.y;
    UnitCommonCommands::DestroyUnit(atlant);
  }
}

TEST_F(PlaceTest, UpgradeAndDowngradeLeaveAFreshUnitOnTheCell) {
  for (const bool up : {true, false}) {
    Unit& old = world.Put(world.human(), 1, 1, 1);
    // Power and charge are spoiled first, so that a full and charged unit afterwards must be a new
    // one and not the old one changed.
    old.power.power = 1;
    old.charge.SpendCharge();
    const UnitPtr keep = old.shared_from_this();
    Unit& fresh = up ? UnitPlaceCommands::UpgradeNow(old, world.cell(1, 1))
                     : UnitPlaceCommands::DowngradeNow(old, world.cell(1, 1));
    EXPECT_EQ(fresh.props.Level(), up ? 2 : 0);
    EXPECT_TRUE(fresh.charge.IsCharged());
    EXPECT_FALSE(fresh.charge.IsSkippedTurn());
    EXPECT_EQ(fresh.power.power, fresh.props.sUnit->power);
    EXPECT_EQ(world.cell(1, 1).place.unit.get(), &fresh);
    EXPECT_NE(fresh.view, nullptr);
    EXPECT_EQ(keep->view, nullptr);  // handed back to the pool
    ASSERT_EQ(world.human().units.units.size(), 1u);
    EXPECT_EQ(world.human().units.units[0].get(), &fresh);
    UnitCommonCommands::DestroyUnit(fresh);
  }
}

// Merging has two stages. At once the mover is gone and the partner's cell is reserved, with the
// partner still on it; the merged unit takes its place after a delay, which lies between 0.34 and
// 0.35 here.
TEST_F(PlaceTest, MergeRemovesTheMoverAtOnceAndMakesTheMergedUnitLater) {
  Unit& mover = world.Put(world.human(), 0, 1, 1);
  Unit& partner = world.Put(world.human(), 0, 2, 1);
  const UnitPtr keepPartner = partner.shared_from_this();
  Cell& target = world.cell(2, 1);

  // The mover is taken off its own cell before the merge begins, which is why that cell is empty
  // at once.
  UnitPlaceCommands::RemUnitFromCell(mover.place.cell);
  UnitPlaceCommands::MergeNow(mover, partner);
  EXPECT_EQ(world.human().units.units.size(), 1u);  // the partner only
  EXPECT_FALSE(world.cell(1, 1).place.HasUnit());
  EXPECT_TRUE(target.place.isReserved);
  EXPECT_EQ(target.place.unit, keepPartner);
  EXPECT_EQ(world.sounds.Count(Sounds::Merge), 1);
  EXPECT_EQ(world.effects.Count(PrefabKinds::AnimMerge), 1);

  world.advance(0.34f);
  EXPECT_EQ(target.place.unit, keepPartner);
  world.advance(0.01f);
  EXPECT_FALSE(target.place.isReserved);
  ASSERT_TRUE(target.place.HasUnit());
  EXPECT_NE(target.place.unit, keepPartner);
  EXPECT_EQ(target.place.unit->props.Kind(), UnitKinds::Humans2);
  ASSERT_EQ(world.human().units.units.size(), 1u);
  EXPECT_EQ(world.human().units.units[0], target.place.unit);
}

// The drawn value is added to the stored power and cut at the type's power: 8 plus 5 stops at 10,
// a gain of 2. The message carries the change in effective power. On water a stored 1 has no
// penalty but a stored 3 loses one, so curing by 2 gains just 1.
TEST_F(PlaceTest, RandomCureHealsOneToTheValueUpToFullPower) {
  world.SetSurface(3, 3, SurfaceKinds::Water);
  const struct {
    int level, x, y, stored, draw, storedAfter, gain;
  } cases[] = {
      {.level = 4, .x = 0, .y = 0, .stored = 3, .draw = 5, .storedAfter = 8, .gain = 5},
      {.level = 4, .x = 0, .y = 0, .stored = 3, .draw = 1, .storedAfter = 4, .gain = 1},
      // never beyond the type's power
      {.level = 4, .x = 0, .y = 0, .stored = 8, .draw = 5, .storedAfter = 10, .gain = 2},
      // on water the penalty returns with the cure
      {.level = 3, .x = 3, .y = 3, .stored = 1, .draw = 2, .storedAfter = 3, .gain = 1},
  };
  for (const auto& c : cases) {
    Unit& u = world.Put(world.human(), c.level, c.x, c.y);
    u.power.power = c.stored;
    int gain = 0;
    world.engine().bus().AddListener(MessageKinds::ON_UNIT_POWER_CHANGE, [&gain](Unit*, int d) { gain = d; });
    engine::Random::Script({c.draw});
    UnitCommonCommands::CureRand(u, Settings::maxHeal);
    EXPECT_EQ(u.power.power, c.storedAfter);
    EXPECT_EQ(gain, c.gain);
    // The listener holds a reference to gain, which ends with this round, so it is dropped before
    // the next unit's power can change.
    world.engine().bus().Clear();
    UnitCommonCommands::DestroyUnit(u);
  }
  Unit& u = world.Put(world.human(), 4, 0, 0);
  // One step outside each end of the range: the cure must draw from 1 to maxHeal.
  for (const int outside : {0, Settings::maxHeal + 1}) {
    engine::Random::Script({outside});
    EXPECT_THROW(UnitCommonCommands::CureRand(u, Settings::maxHeal), std::logic_error) << outside;
  }
}

// The border runs between rows 2 and 3, so both sides are tried on the two rows next to it.
TEST_F(PlaceTest, OwnTerritoryIsTheSidesHalfOfTheBoard) {
  const struct {
    bool human;
    int y;
    bool friendly;
  } cases[] = {{true, 2, true}, {true, 3, false}, {false, 3, true}, {false, 2, false}};
  for (const auto& c : cases) {
    Unit& u = world.Put(c.human ? world.human() : world.opponent(), 0, 1, c.y);
    EXPECT_EQ(UnitPlaceCommands::IsFriendyTerr(u), c.friendly) << c.human << " on row " << c.y;
    UnitCommonCommands::DestroyUnit(u);
  }
}

// The same kind of unit is given to the human and then to the opponent. Its owner must follow the
// race each side plays, not the kind alone.
TEST_F(PlaceTest, AUnitBelongsToTheSideOfItsRace) {
  for (const bool humanPlaysAliens : {true, false}) {
    world.SetupSides(humanPlaysAliens ? RaceKinds::Aliens : RaceKinds::Humans,
                     humanPlaysAliens ? RaceKinds::Humans : RaceKinds::Aliens);
    Player& aliens = humanPlaysAliens ? world.human() : world.opponent();
    Unit& alien = world.Put(aliens, 0, 0, 0);
    ASSERT_EQ(alien.props.Kind(), UnitKinds::Aliens1);
    EXPECT_EQ(UnitOwnerCommands::GetOwner(alien), humanPlaysAliens ? &world.human() : &world.opponent());
    EXPECT_EQ(UnitOwnerCommands::GetOpponent(alien), humanPlaysAliens ? &world.opponent() : &world.human());
  }
}

// The unit on water is cured from 2 to 3 in one turn and the one on dry ground is not.
TEST_F(PlaceTest, WaterPowerCuresUnitsOnWaterOnlyInTheScienceMode) {
  world.SetupSides(RaceKinds::Atlants, RaceKinds::Humans, GameModes::Science);  // starts with WaterPower
  world.SetSurface(0, 0, SurfaceKinds::Water);
  Unit& wet = world.Put(world.human(), 1, 0, 0);
  Unit& dry = world.Put(world.human(), 1, 4, 4);
  wet.power.power = dry.power.power = 2;
  UnitCommonCommands::ProcessTurn(world.human());
  EXPECT_EQ(wet.power.power, 3);
  EXPECT_EQ(dry.power.power, 2);

  // WaterPower stays learned and just the mode changes, so a power still at 3 shows that the mode
  // switches the cure off.
  GameModeManager::Instance()->CurrentMode = GameModes::Survival;
  UnitCommonCommands::ProcessTurn(world.human());
  EXPECT_EQ(wet.power.power, 3);
}

}  // namespace
