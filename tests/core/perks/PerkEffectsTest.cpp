/*
 * Plays single perks in a small Survival, Towns or Science battle and checks what they do to
 * units, towns, anomalies, kill counts, sounds and the turn. A test calls Start with the perk it
 * owns, sets up the board, and then uses the perk through UseLocal with a cell or through
 * UseCommon without one. The perk's checker supplies the target cells, which come out ordered by x
 * and then y, whatever the order of placing. Sounds and effects are recorded in the world, so
 * their lists show order as well as number. Random choices are scripted just before the use that
 * draws them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/messages/MessageKinds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/UnitCommonCommands.h"
#include "engine/Random.h"
#include "tests/core/perks/PerkFixture.h"

namespace {

using P = PerksKinds;

class PerkEffects : public PerkFixture {};

// One unit for the rocket to hit: its level, and the power it should have left after losing 5.
struct RocketCase {
  int level;
  int powerAfter;  // 0: killed
};

class RocketEffect : public PerkFixture, public ::testing::WithParamInterface<RocketCase> {};

// Runs once for a unit that dies and once for one that survives. The sound, the effect, the used
// mark and the end of the turn are the same in both; only the unit and the kill count differ.
TEST_P(RocketEffect, HitsAnOpponentUnitForFiveAndAKillCountsForTheHuman) {
  Start({P::Rocket});
  world.Put(world.opponent(), GetParam().level, 2, 3);
  world.Put(world.opponent(), 1, 0, 5);
  world.Put(world.human(), 1, 2, 2);
  // (0,5) comes first although it was placed second, because targets are ordered by x.
  EXPECT_EQ(Targets(P::Rocket), (Coords{{0, 5}, {2, 3}}));
  EXPECT_EQ(Checker(P::Rocket).GetCellTargetState(), CellAvState::AvForAttack);
  // The cell holds the human's own unit. The refusal must not use up the perk, since the next call
  // needs it.
  EXPECT_FALSE(PerksCommands::UseLocal(P::Rocket, world.cell(2, 2)));

  ASSERT_TRUE(PerksCommands::UseLocal(P::Rocket, world.cell(2, 3)));
  const bool killed = GetParam().powerAfter == 0;
  // Stops the test when the outcome is the wrong one, so the power is not read through a null unit
  // below.
  ASSERT_EQ(UnitAt(2, 3) == nullptr, killed);
  if (!killed) {
    EXPECT_EQ(UnitAt(2, 3)->power.power, GetParam().powerAfter);
  }
  EXPECT_EQ(world.human().enemiesCounter.killedEnemiesCount, killed ? 1 : 0);
  EXPECT_EQ(EffectCells(PrefabKinds::AnimAttack), (Coords{{2, 3}}));
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Boom}));
  EXPECT_FALSE(IsActive(P::Rocket));
  EXPECT_TRUE(TurnEndedOnce());
}

// A level-0 unit has power 1 and dies. A level-3 one has 8 and keeps 8 - 5 = 3.
INSTANTIATE_TEST_SUITE_P(Perks, RocketEffect, ::testing::Values(RocketCase{0, 0}, RocketCase{3, 3}));

TEST_F(PerkEffects, HealRestoresAHurtUnitOfTheHuman) {
  Start({P::Heal});
  Unit& hurt = world.Put(world.human(), 2, 1, 1);
  // Writing the field hurts the unit without an attack, so no sound or kill is recorded before the
  // perk is used.
  hurt.power.power = 1;
  world.Put(world.human(), 1, 2, 1);
  world.Put(world.opponent(), 1, 3, 3).power.power = 1;
  // The unhurt unit at (2,1), the unhurt base and the hurt opponent at (3,3) are all left out.
  EXPECT_EQ(Targets(P::Heal), (Coords{{1, 1}}));
  EXPECT_EQ(Checker(P::Heal).GetCellTargetState(), CellAvState::AvForHeal);
  ASSERT_TRUE(PerksCommands::UseLocal(P::Heal, world.cell(1, 1)));
  EXPECT_EQ(hurt.power.power, hurt.props.sUnit->power);
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Heal}));
  EXPECT_TRUE(TurnEndedOnce());
}

// The number of bases decides whether a level-3 unit is a target, because its next level, 4, is a
// base. With one base it may be upgraded; with two it may not, while levels 0 to 2 stay targets. A
// base itself is not a target.
TEST_F(PerkEffects, UpgradeTakesTheHumansUnitsBelowTheBaseWhileBasesAreShort) {
  Start({P::Upgrade});  // one base at (4,0)
  // The level doubles as the x coordinate, so the unit of level 2 stands on (2,1).
  for (int level = 0; level <= 3; ++level) world.Put(world.human(), level, level, 1);
  world.Put(world.opponent(), 1, 0, 4);
  EXPECT_EQ(Targets(P::Upgrade), (Coords{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(Checker(P::Upgrade).GetCellTargetState(), CellAvState::AvForMerge);
  world.Put(world.human(), 4, 3, 0);  // a second base
  EXPECT_EQ(Targets(P::Upgrade), (Coords{{0, 1}, {1, 1}, {2, 1}}));

  ASSERT_TRUE(PerksCommands::UseLocal(P::Upgrade, world.cell(1, 1)));
  ASSERT_NE(UnitAt(1, 1), nullptr);
  EXPECT_EQ(UnitAt(1, 1)->props.Level(), 2);
  EXPECT_EQ(UnitCommonCommands::GetPlayer(*UnitAt(1, 1)), &world.human());
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Upgrade}));
  EXPECT_TRUE(TurnEndedOnce());
}

// The use still succeeds here: the sound plays, the perk is spent and the turn ends, though the
// unit stays as it was.
TEST_F(PerkEffects, UpgradeLeavesAUnitWhoseNextTypeCouldNotStandOnItsCell) {
  Start({P::Upgrade});
  world.SetSurface(2, 2, SurfaceKinds::Water);
  Unit& plane = world.Put(world.human(), 3, 2, 2);  // flies; the base above it cannot float
  ASSERT_TRUE(PerksCommands::UseLocal(P::Upgrade, world.cell(2, 2)));
  // Compares addresses, so a new unit of the same level put in its place would fail as well.
  EXPECT_EQ(UnitAt(2, 2), &plane);
  EXPECT_EQ(plane.props.Level(), 3);
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Upgrade}));
  EXPECT_FALSE(IsActive(P::Upgrade));
  EXPECT_TRUE(TurnEndedOnce());
}

TEST_F(PerkEffects, HelpLandsALevelTwoUnitOnAFreeCellItMayStandOn) {
  Start({P::Help});
  // Everything but row 5 is taken; on row 5 (1,5) is Water, which the
  // level-2 Humans cannot enter, and (3,5) holds a town.
  for (Cell* c : world.grid().cellsList) {
    // A bonus is enough to make a cell taken. Cells with a unit are skipped, which spares the base
    // at (4,0).
    if (c->y() < 5 && !c->place.HasUnit()) c->place.SetBonus(BonusKinds::Heal);
  }
  world.SetSurface(1, 5, SurfaceKinds::Water);
  world.cell(3, 5).place.CreateTown();
  // Of the five cells in row 5, x = 1 and x = 3 drop out, which leaves three.
  EXPECT_EQ(Targets(P::Help), (Coords{{0, 5}, {2, 5}, {4, 5}}));
  EXPECT_FALSE(PerksCommands::UseLocal(P::Help, world.cell(1, 5)));
  ASSERT_TRUE(PerksCommands::UseLocal(P::Help, world.cell(2, 5)));
  ASSERT_NE(UnitAt(2, 5), nullptr);
  EXPECT_EQ(UnitAt(2, 5)->props.Level(), 2);
  EXPECT_EQ(UnitCommonCommands::GetPlayer(*UnitAt(2, 5)), &world.human());
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::NewUnit}));
  EXPECT_TRUE(TurnEndedOnce());
}

// Uses the perk twice: first on a unit that can be lowered, then on one whose lower type could not
// stand on its cell. The second use counts as a use but changes nothing.
TEST_F(PerkEffects, DownGradeLowersAnOpponentUnitUnlessItsLowerTypeCouldNotStandThere) {
  Start({P::DownGrade});
  world.Put(world.opponent(), 0, 0, 3);
  world.Put(world.opponent(), 3, 1, 3);
  world.SetSurface(2, 3, SurfaceKinds::Water);
  Unit& plane = world.Put(world.opponent(), 2, 2, 3);  // Robots level 1 walk
  world.SpendAll(world.opponent());  // the opponent's turns pass without moving them
  // The level-0 unit at (0,3) has no lower level and is left out. The one over Water at (2,3) is
  // listed all the same: the ground is not considered when targets are chosen, only when the unit
  // is to be lowered.
  EXPECT_EQ(Targets(P::DownGrade), (Coords{{1, 3}, {2, 3}}));
  EXPECT_EQ(Checker(P::DownGrade).GetCellTargetState(), CellAvState::AvForAttack);

  ASSERT_TRUE(PerksCommands::UseLocal(P::DownGrade, world.cell(1, 3)));
  ASSERT_NE(UnitAt(1, 3), nullptr);
  EXPECT_EQ(UnitAt(1, 3)->props.Level(), 2);
  EXPECT_EQ(UnitCommonCommands::GetPlayer(*UnitAt(1, 3)), &world.opponent());
  EXPECT_TRUE(TurnEndedOnce());

  world.AdvanceToHumanTurn();  // the opponent skips
  // The first use spent the perk, so it is made usable again by hand.
  world.human().perks.Get(P::DownGrade).isActive = true;
  ASSERT_TRUE(PerksCommands::UseLocal(P::DownGrade, world.cell(2, 3)));
  EXPECT_EQ(UnitAt(2, 3), &plane);
  EXPECT_EQ(plane.props.Level(), 2);
  // Both uses sound, including the one that left the plane alone.
  EXPECT_EQ(world.sounds.Count(Sounds::Downgrade), 2);
}

TEST_F(PerkEffects, RevivalBringsBackTheLastLostLevelOnceAfterEachLoss) {
  Start({P::Revival});
  EXPECT_FALSE(Checker(P::Revival).IsAv());
  EXPECT_FALSE(PerksCommands::UseLocal(P::Revival, world.cell(0, 0)));
  // Reports a lost level-2 unit directly, with no fight, so no kill or sound gets into the
  // records.
  world.human().units.OnUnitKilled(2);
  EXPECT_TRUE(Checker(P::Revival).IsAv());
  world.SetSurface(1, 0, SurfaceKinds::Water);
  world.cell(2, 0).place.SetBonus(BonusKinds::Heal);
  const Coords targets = Targets(P::Revival);
  // The board has 5 columns and 6 rows, 30 cells in all, and three of them are taken or cannot be
  // entered.
  EXPECT_EQ(targets.size(), 30u - 3u);  // the base, the Water, the bonus
  EXPECT_EQ(targets.front(), (std::pair{0, 0}));
  EXPECT_EQ(Checker(P::Revival).GetCellTargetState(), CellAvState::AvForHeal);

  ASSERT_TRUE(PerksCommands::UseLocal(P::Revival, world.cell(3, 4)));
  ASSERT_NE(UnitAt(3, 4), nullptr);
  EXPECT_EQ(UnitAt(3, 4)->props.Level(), 2);
  // -1 stands for no loss to undo. The use resets it, so the perk's condition fails until another
  // unit is lost.
  EXPECT_EQ(world.human().units.lastKilledUnitLevel, -1);
  EXPECT_FALSE(Checker(P::Revival).IsAv());
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Heal}));
  EXPECT_TRUE(TurnEndedOnce());
}

// The bomb takes 5 from the units within one cell of its target, the human's own included.
// Neighbours are hit first, in x and then y order, and the middle comes last.
TEST_F(PerkEffects, NuclearBombHitsTheCellsAroundThenTheCellItselfWhoeverStandsThere) {
  Start({P::NuclearBomb});
  EXPECT_FALSE(Checker(P::NuclearBomb).IsAv());  // the opponent has no unit
  world.Put(world.opponent(), 0, 0, 0);
  world.Put(world.human(), 2, 0, 1);      // power 4: dies
  world.Put(world.opponent(), 3, 1, 0);   // power 8: left with 3
  world.Put(world.opponent(), 2, 1, 1);   // power 5: dies
  world.Put(world.opponent(), 0, 2, 2);   // out of reach
  EXPECT_TRUE(Checker(P::NuclearBomb).IsAv());
  // Empty cells may be aimed at too; the perk only asks that the opponent has some unit on the
  // board.
  EXPECT_EQ(Targets(P::NuclearBomb).size(), 30u);
  Coords hurt;
  engine::Subscriptions subs(world.engine().bus());
  // The handler reads the cell of units that are about to die as well, so the message has to come
  // while a unit still has its place.
  subs.Add(MessageKinds::ON_UNIT_POWER_CHANGE,
           [&](Unit* u, int) { hurt.emplace_back(u->place.cell->x(), u->place.cell->y()); });

  ASSERT_TRUE(PerksCommands::UseLocal(P::NuclearBomb, world.cell(0, 0)));
  EXPECT_EQ(EffectCells(PrefabKinds::AnimAttack), (Coords{{0, 1}, {1, 0}, {1, 1}, {0, 0}}));
  EXPECT_EQ(hurt, (Coords{{0, 1}, {1, 0}, {1, 1}, {0, 0}}));
  EXPECT_EQ(UnitAt(0, 0), nullptr);
  EXPECT_EQ(UnitAt(0, 1), nullptr);
  EXPECT_EQ(UnitAt(1, 1), nullptr);
  ASSERT_NE(UnitAt(1, 0), nullptr);
  EXPECT_EQ(UnitAt(1, 0)->power.power, 3);
  EXPECT_NE(UnitAt(2, 2), nullptr);
  // The human is credited with (1,1) and (0,0). The human's own unit lost at (0,1) counts for the
  // opponent, although the human dropped the bomb.
  EXPECT_EQ(world.human().enemiesCounter.killedEnemiesCount, 2);
  EXPECT_EQ(world.opponent().enemiesCounter.killedEnemiesCount, 1);
  EXPECT_TRUE(TurnEndedOnce());
}

// A town counts as held by the human even while its capture is unfinished, so both (0,0) and (0,2)
// are left out. Neutral towns, the opponent's, and those the opponent is still taking are targets.
TEST_F(PerkEffects, RevolutionTakesATownTheHumanDoesNotHoldAndDropsItToOnePerson) {
  Start({P::Revolution}, GameModes::Towns);
  // Sets the town's fields directly, so any owner and capture state can be had without playing
  // turns. Level 2 leaves room to see the drop to 0.
  const auto town = [&](int x, int y, Player* owner, bool captured) -> CellTown& {
    world.cell(x, y).place.CreateTown();
    CellTown& t = *world.cell(x, y).place.town;
    t.level = 2;
    t.owner = owner;
    t.isCaptured = captured;
    return t;
  };
  town(0, 0, &world.human(), true);
  town(1, 1, nullptr, false);
  town(2, 4, &world.opponent(), true);
  CellTown& taken = town(3, 3, nullptr, false);
  world.Put(world.opponent(), 1, 3, 3);  // starts taking it
  town(0, 2, nullptr, false);
  world.Put(world.human(), 0, 0, 2);  // the human is taking this one
  // Makes sure that placing the unit has already changed the owner, so the town is not neutral
  // when the perk takes it.
  ASSERT_EQ(taken.owner, &world.opponent());
  EXPECT_EQ(Targets(P::Revolution), (Coords{{1, 1}, {2, 4}, {3, 3}}));
  EXPECT_EQ(Checker(P::Revolution).GetCellTargetState(), CellAvState::AvForAttack);

  ASSERT_TRUE(PerksCommands::UseLocal(P::Revolution, world.cell(3, 3)));
  EXPECT_EQ(UnitAt(3, 3), nullptr);
  EXPECT_TRUE(world.opponent().units.units.empty());
  // The unit in the town is removed, but it does not count as a kill.
  EXPECT_EQ(world.human().enemiesCounter.killedEnemiesCount, 0);
  EXPECT_EQ(taken.owner, &world.human());
  // The town is fully captured at once, with no spell of being taken first.
  EXPECT_TRUE(taken.isCaptured);
  EXPECT_EQ(taken.level, 0);
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Boom, Sounds::Boom}));
  EXPECT_EQ(world.effects.Count(PrefabKinds::Revolution), 1);
}

TEST_F(PerkEffects, CloningCopiesARandomUnitOntoTheNearestFreeCellItMayEnter) {
  Start({P::Cloning});
  Unit& u = world.Put(world.human(), 1, 0, 0);
  // Fills the free cells at distance 1, so the search has to go on to distance 2.
  for (auto [x, y] : Coords{{0, 1}, {1, 0}, {1, 1}}) world.cell(x, y).place.SetBonus(BonusKinds::Heal);
  world.SetSurface(0, 2, SurfaceKinds::Water);  // a walker cannot clone onto it
  EXPECT_EQ(Targets(P::Cloning), (Coords{{0, 0}, {4, 0}}));
  // The first target; at distance 2 the enterable free cells are (1,2),
  // (2,0), (2,1), (2,2): the third.
  engine::Random::Script({0, 2});
  ASSERT_TRUE(PerksCommands::UseCommon(P::Cloning));
  // Nothing is left of the script, so both the unit and the cell were drawn at random.
  EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  ASSERT_NE(UnitAt(2, 1), nullptr);
  EXPECT_EQ(UnitAt(2, 1)->props.Level(), u.props.Level());
  EXPECT_EQ(UnitCommonCommands::GetPlayer(*UnitAt(2, 1)), &world.human());
  // The effect shows on the copied unit first and then on the cell of the copy.
  EXPECT_EQ(EffectCells(PrefabKinds::Cloning), (Coords{{0, 0}, {2, 1}}));
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::NewUnit, Sounds::NewUnit}));
  EXPECT_FALSE(IsActive(P::Cloning));
  EXPECT_TRUE(TurnEndedOnce());
}

TEST_F(PerkEffects, CloningLooksNoFurtherThanFour) {
  Start({P::Cloning});
  // Removes the base as well, which would otherwise be a unit to clone with cells of its own in
  // reach.
  world.DestroyAll(world.human());
  world.Put(world.human(), 1, 0, 0);
  // Only row 5, five rows away, is left free.
  for (Cell* c : world.grid().cellsList) {
    if (c->y() < 5 && !c->place.HasUnit()) c->place.SetBonus(BonusKinds::Heal);
  }
  EXPECT_TRUE(Targets(P::Cloning).empty());
  EXPECT_FALSE(Checker(P::Cloning).IsAv());
  // From (0,0) to (1,4) is one column and four rows, a distance of 4, so the unit becomes a target
  // again. Row 5 is at distance 5.
  world.cell(1, 4).place.RemBonus();
  EXPECT_EQ(Targets(P::Cloning), (Coords{{0, 0}}));
}

TEST_F(PerkEffects, TreasonTurnsARandomOpponentUnitAndItClaimsTheSiteUnderIt) {
  Start({P::Treason});
  world.Put(world.opponent(), 2, 1, 3);
  Cell& cell = world.cell(2, 4);
  cell.place.CreateTown();
  cell.place.town->owner = &world.opponent();
  cell.place.town->isCaptured = true;
  world.Put(world.opponent(), 1, 2, 4);
  EXPECT_EQ(Targets(P::Treason), (Coords{{1, 3}, {2, 4}}));
  // Index 1 in the target list is (2,4), the unit standing on the town.
  engine::Random::Script({1});
  ASSERT_TRUE(PerksCommands::UseCommon(P::Treason));
  ASSERT_NE(UnitAt(2, 4), nullptr);
  EXPECT_EQ(UnitCommonCommands::GetPlayer(*UnitAt(2, 4)), &world.human());
  EXPECT_EQ(UnitAt(2, 4)->props.Level(), 1);
  // The turned unit leaves the opponent's list, and only the one at (1,3) remains. It is not a
  // kill either.
  EXPECT_EQ(world.opponent().units.units.size(), 1u);
  EXPECT_EQ(world.human().enemiesCounter.killedEnemiesCount, 0);
  EXPECT_EQ(cell.place.town->owner, &world.human());
  // The town changes owner but has to be captured anew, unlike one taken by Revolution.
  EXPECT_FALSE(cell.place.town->isCaptured);
  EXPECT_EQ(EffectCells(PrefabKinds::Treason), (Coords{{2, 4}}));
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Recharge}));
  EXPECT_TRUE(TurnEndedOnce());
}

// The perk is used and the turn ends, yet the unit stays with the opponent, because its
// replacement of the same level could not stand on Water.
TEST_F(PerkEffects, TreasonLeavesAUnitWhoseHumanCounterpartCouldNotStandThere) {
  Start({P::Treason});
  world.SetSurface(1, 3, SurfaceKinds::Water);
  Unit& plane = world.Put(world.opponent(), 2, 1, 3);  // the Humans' level 2 cannot float
  engine::Random::Script({0});
  ASSERT_TRUE(PerksCommands::UseCommon(P::Treason));
  EXPECT_EQ(UnitAt(1, 3), &plane);
  EXPECT_EQ(UnitCommonCommands::GetPlayer(plane), &world.opponent());
  EXPECT_TRUE(TurnEndedOnce());
}

// A unit moves one row up if the cell behind it can take it, and then loses 1 power. Going from
// the back row forward matters: the unit at (1,3) leaves first, which frees its cell for the one
// at (1,2).
TEST_F(PerkEffects, WavePushesOpponentUnitsBackARowAndHurtsEachByOne) {
  Start({P::Wave});
  Unit& front = world.Put(world.opponent(), 1, 1, 2);  // power 3
  Unit& back = world.Put(world.opponent(), 1, 1, 3);
  Unit& top = world.Put(world.opponent(), 1, 3, 5);      // nowhere to go
  world.Put(world.opponent(), 0, 0, 3);                  // power 1: the push kills it
  world.SetSurface(2, 2, SurfaceKinds::Water);
  Unit& ashore = world.Put(world.opponent(), 1, 2, 1);   // a walker is not pushed into Water
  // Targets are judged on the board as it stands, so (1,2) is missing, its way still being blocked
  // by (1,3). It is pushed nevertheless.
  EXPECT_EQ(Targets(P::Wave), (Coords{{0, 3}, {1, 3}}));
  EXPECT_EQ(Checker(P::Wave).GetCellTargetState(), CellAvState::AvForAttack);

  ASSERT_TRUE(PerksCommands::UseCommon(P::Wave));
  EXPECT_EQ(UnitAt(1, 4), &back);
  EXPECT_EQ(UnitAt(1, 3), &front);
  EXPECT_EQ(UnitAt(1, 2), nullptr);
  EXPECT_EQ(back.power.power, 2);
  EXPECT_EQ(front.power.power, 2);
  EXPECT_EQ(UnitAt(3, 5), &top);
  EXPECT_EQ(top.power.power, 3);
  EXPECT_EQ(UnitAt(0, 3), nullptr);
  // The unit moved here from (0,3) before it died of the damage, 1 - 1 = 0, so both cells end up
  // empty.
  EXPECT_EQ(UnitAt(0, 4), nullptr);
  EXPECT_EQ(world.human().enemiesCounter.killedEnemiesCount, 1);
  EXPECT_EQ(UnitAt(2, 1), &ashore);
  EXPECT_EQ(ashore.power.power, 3);
  // Back rows first, a row in the order the units were made: the row-3
  // units, then the one from row 2.
  EXPECT_EQ(EffectCells(PrefabKinds::AnimWave), (Coords{{1, 3}, {0, 3}, {1, 2}}));
  // The damage shows on the cells the units arrived at, one row above the wave's and in the same
  // order.
  EXPECT_EQ(EffectCells(PrefabKinds::AnimAttack), (Coords{{1, 4}, {0, 4}, {1, 3}}));
  EXPECT_TRUE(TurnEndedOnce());
}

// Only anomalies under the human's units are collected. The one under an opponent unit and the one
// with nobody on it stay.
TEST_F(PerkEffects, GetAnomaliesCollectsTheAnomaliesTheHumanStandsOnWithoutACap) {
  Start({P::GetAnomalies}, GameModes::Science);
  Player& human = world.human();
  human.scienceCollection.Add(ScienceKinds::ScienceBreakthrough);
  human.scienceCounter.curPoints = 4;  // already past the next price
  const auto anomaly = [&](int x, int y, int level) {
    ScienceCommandsProcessor::CreateAnomaly(world.cell(x, y), level);
  };
  anomaly(2, 2, 2);
  world.Put(human, 1, 2, 2);
  anomaly(1, 1, 0);
  world.Put(human, 0, 1, 1);
  anomaly(3, 3, 2);
  world.Put(world.opponent(), 0, 3, 3);
  anomaly(0, 4, 2);
  EXPECT_EQ(Targets(P::GetAnomalies), (Coords{{1, 1}, {2, 2}}));
  std::vector<std::pair<Cell*, int>> got;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_ANOMALY_GET, [&](Cell* c, int points) { got.emplace_back(c, points); });

  ASSERT_TRUE(PerksCommands::UseCommon(P::GetAnomalies));
  // Level 0 gives 2 points and level 2 gives 6, so 4 becomes 12. Nothing is cut off at the price
  // of the next science.
  EXPECT_EQ(human.scienceCounter.curPoints, 4 + 2 + 6);
  // One message comes for each anomaly, in target order, though (2,2) was set up first.
  EXPECT_EQ(got, (std::vector<std::pair<Cell*, int>>{{&world.cell(1, 1), 2}, {&world.cell(2, 2), 6}}));
  EXPECT_FALSE(world.cell(1, 1).place.HasAnomaly());
  EXPECT_FALSE(world.cell(2, 2).place.HasAnomaly());
  EXPECT_TRUE(world.cell(3, 3).place.HasAnomaly());
  EXPECT_TRUE(world.cell(0, 4).place.HasAnomaly());
  EXPECT_EQ(world.sounds.Count(Sounds::NewAnomaly), 2);
  EXPECT_TRUE(TurnEndedOnce());
}

// A human unit stands on an anomaly, so the mode is the one thing that makes the perk unavailable.
TEST_F(PerkEffects, GetAnomaliesNeedsAScienceBattle) {
  Start({P::GetAnomalies}, GameModes::Towns);
  ScienceCommandsProcessor::CreateAnomaly(world.cell(2, 2), 2);
  world.Put(world.human(), 1, 2, 2);
  EXPECT_FALSE(Checker(P::GetAnomalies).IsAv());
  EXPECT_FALSE(PerksCommands::UseCommon(P::GetAnomalies));
}

TEST_F(PerkEffects, FullHealRestoresEveryHurtUnitOfTheHuman) {
  Start({P::FullHeal});
  // The base is at full power, so there is nobody to heal yet.
  EXPECT_FALSE(Checker(P::FullHeal).IsAv());
  Unit& a = world.Put(world.human(), 2, 0, 1);
  Unit& b = world.Put(world.human(), 3, 3, 2);
  Unit& theirs = world.Put(world.opponent(), 1, 2, 4);
  a.power.power = 1;
  b.power.power = 2;
  theirs.power.power = 1;
  ASSERT_TRUE(PerksCommands::UseCommon(P::FullHeal));
  EXPECT_EQ(a.power.power, a.props.sUnit->power);
  EXPECT_EQ(b.power.power, b.props.sUnit->power);
  EXPECT_EQ(theirs.power.power, 1);
  // One sound for each unit healed, not one for the whole use.
  EXPECT_EQ(world.sounds.Count(Sounds::Heal), 2);
  EXPECT_TRUE(TurnEndedOnce());
}

}  // namespace
