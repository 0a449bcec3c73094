/*
 * Checks the energy store of a side: the threshold it fills to, the income it gets per turn, and
 * the base, recharge and kill bookkeeping around it. The tests set up the sides in the fixture's
 * World, place units or derricks, and then call the player's own objects or PlayerCommonCommands.
 * The mode chosen at setup decides both threshold and income.
 */
#include <gtest/gtest.h>

#include "core/messages/MessageKinds.h"
#include "core/players/PlayerCommonCommands.h"
#include "tests/support/World.h"

namespace {

class EnergyTest : public ::testing::Test {
 protected:
  World world;
  // Both references point into world, which has to stay declared above them, as members are
  // initialised in declaration order.
  Player& human = world.human();
  Player& enemy = world.opponent();

  // SetupSides runs first so that repeated calls, as in the loops over modes, do not pile up
  // armies.
  void ArmyOfTheExample(GameModes mode) {
    world.SetupSides(RaceKinds::Humans, RaceKinds::Robots, mode);
    world.Put(human, 0, 1, 1);  // PowerMax 1
    world.Put(human, 4, 0, 0);  // PowerMax 10
  }
};

TEST_F(EnergyTest, ThresholdGrowsWithTheArmyAndTheMode) {
  struct Case {
    GameModes mode;
    int threshold;
  };
  for (const Case& c : {Case{GameModes::Survival, 6}, Case{GameModes::OilCapture, 11}, Case{GameModes::Tactics, 6},
                        Case{GameModes::Towns, 11}, Case{GameModes::Science, 11}, Case{GameModes::Tutorial, 6}}) {
    ArmyOfTheExample(c.mode);
    EXPECT_EQ(human.energy.Max(), c.threshold) << static_cast<int>(c.mode);
  }
}

TEST_F(EnergyTest, IncomeFillsTowardTheThresholdAndStops) {
  ArmyOfTheExample(GameModes::Survival);
  // One point comes in per turn: turn 5 is still short, turn 6 reaches the threshold and allows a
  // new unit, and turns 7 and 8 leave the store at 6.
  for (int turn = 1; turn <= 8; ++turn) {
    human.energy.OnTurn();
    EXPECT_EQ(human.energy.cur, std::min(turn, 6));
    EXPECT_EQ(human.energy.IsAvNewUnit(), turn >= 6);
  }
  human.energy.ResetCounter();
  EXPECT_EQ(human.energy.cur, 0);
  human.energy.Complete();
  EXPECT_EQ(human.energy.cur, 6);
}

TEST_F(EnergyTest, NoIncomeInTacticsNorWithoutDerricks) {
  for (GameModes mode : {GameModes::Tactics, GameModes::OilCapture}) {
    ArmyOfTheExample(mode);
    human.energy.OnTurn();
    EXPECT_EQ(human.energy.cur, 0);
  }
}

TEST_F(EnergyTest, CapturedDerricksPayTheirSide) {
  ArmyOfTheExample(GameModes::OilCapture);
  for (int y : {2, 3}) {
    world.cell(3, y).place.CreateDerrick();
    world.cell(3, y).place.oilDerrick->owner = &human;
    world.cell(3, y).place.oilDerrick->isCaptured = true;
  }
  world.cell(4, 2).place.CreateDerrick();
  world.cell(4, 2).place.oilDerrick->owner = &human;  // still being taken
  // Ownership alone does not pay: three derricks name the human as owner, but only the two with
  // isCaptured set count.
  EXPECT_EQ(PlayerCommonCommands::GetOnTurnEnergyCount(human), 2);
  EXPECT_EQ(PlayerCommonCommands::GetOnTurnEnergyCount(enemy), 0);
}

TEST_F(EnergyTest, StoredEnergyAboveAFallenThresholdIsCapped) {
  ArmyOfTheExample(GameModes::Survival);
  human.energy.cur = 6;
  // Damage must not lower the threshold, so all 6 stored points remain usable.
  world.cell(0, 0).place.unit->power.power = 1;  // PowerMax stays 10
  EXPECT_EQ(human.energy.Cur(), 6);
  human.units.Clear();  // the army is gone: the threshold falls to 3
  EXPECT_EQ(human.energy.Max(), 3);
  EXPECT_EQ(human.energy.Cur(), 3);
  // Cur() limits only what is read and leaves the field at 6; the next OnTurn writes the capped 3
  // back. Code that reads cur directly can see the higher value until then.
  EXPECT_EQ(human.energy.cur, 6);
  human.energy.OnTurn();
  EXPECT_EQ(human.energy.cur, 3);
}

TEST_F(EnergyTest, BasesAreCountedPerSide) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  world.Put(human, 4, 0, 0);
  world.Put(human, 4, 4, 4);  // a base in the opponent's half counts too
  // Only level 4 units count as bases, so this level 3 one is left out.
  world.Put(human, 3, 1, 1);
  world.Put(enemy, 4, 2, 5);
  EXPECT_EQ(PlayerCommonCommands::GetBasesCount(human), 2);
  EXPECT_EQ(PlayerCommonCommands::GetBasesCount(enemy), 1);
}

TEST_F(EnergyTest, RechargeAdvancesOnlySpentUnits) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  Unit& ready = world.Put(human, 0, 0, 0);
  Unit& spent = world.Put(human, 0, 1, 0);
  spent.charge.SpendCharge();
  // A spent unit needs two recharges: the first only marks the turn as skipped, the second charges
  // it. A unit that is already charged must not get that mark.
  PlayerCommonCommands::RechargeUnits(human);
  EXPECT_TRUE(ready.charge.IsCharged());
  EXPECT_FALSE(ready.charge.IsSkippedTurn());
  EXPECT_FALSE(spent.charge.IsCharged());
  EXPECT_TRUE(spent.charge.IsSkippedTurn());
  PlayerCommonCommands::RechargeUnits(human);
  EXPECT_TRUE(spent.charge.IsCharged());
}

TEST_F(EnergyTest, KillsAreCountedForTheSideThatKilled) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  int heard = 0;
  world.engine().bus().AddListener(MessageKinds::ON_ENEMY_COUNTER_CHANGE, [&] { ++heard; });
  Unit& victim = world.Put(human, 0, 0, 0);
  // The counter belongs to the killer and the victim is passed in, so the death of a human unit
  // raises the enemy's count.
  enemy.enemiesCounter.OnEnemyDead(victim);
  EXPECT_EQ(enemy.enemiesCounter.killedEnemiesCount, 1);
  EXPECT_EQ(human.enemiesCounter.killedEnemiesCount, 0);
  EXPECT_EQ(heard, 1);
}

}  // namespace
