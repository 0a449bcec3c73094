/*
 * Checks science anomalies in two parts: how one under a unit drops points to that unit's side,
 * and how new ones appear on the board. The drop tests go through turn starts or Downgrade and
 * read scienceCounter. The spawning tests script the values of engine::Random, first the roll and
 * then the index among the free cells, and use ScriptedLeft to tell whether a draw took place. The
 * script is reached through static calls, not through World, so tests that expect unused values
 * clear them afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "core/science/AnomalyGenerationProcessor.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "core/units/UnitAnomalyCaptureCommands.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

namespace AGP = AnomalyGenerationProcessor;

int AnomalyCount(World& world) {
  int n = 0;
  for (const Cell* c : world.grid().cellsList) n += c->place.HasAnomaly() ? 1 : 0;
  return n;
}

// A drop comes at every third turn start. Without the breakthrough it gives 1 point: 1, then 2,
// and the third is held back because 2 already pays for the next science. With it the first drop
// gives 2 and both later ones are held back.
TEST(AnomalyPoints, HeldBackOnceTheSideCanPayForItsNextScience) {
  const struct {
    bool breakthrough;
    std::vector<int> points;  // after each of the three drops
  } cases[] = {{false, {1, 2, 2}}, {true, {2, 2, 2}}};
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
    SCOPED_TRACE(c.breakthrough);
    Player& human = world.human();
    // One science known either way, so the next costs 2.
    if (c.breakthrough) human.scienceCollection.sciences = {ScienceKinds::ScienceBreakthrough};
    // The expected points depend on this price, so the test stops here if it differs.
    ASSERT_EQ(ScienceCommandsProcessor::GetNextSciencePrice(human), 2);
    Cell& cell = world.cell(2, 2);
    ScienceCommandsProcessor::CreateAnomaly(cell, 2);
    world.Put(human, 1, 2, 2);
    int told = 0;
    engine::Subscriptions subs(world.engine().bus());
    subs.Add(MessageKinds::ON_SCIENCE_COUNTER_UP, [&](Player* p) { told += p == &human ? 1 : 0; });

    std::vector<int> points;
    for (int i = 0; i < 9; ++i) {
      PlayerManager::Instance()->StartTurn();
      if (i % 3 == 2) points.push_back(human.scienceCounter.curPoints);
    }
    EXPECT_EQ(points, c.points);
    // Only drops that add points are announced: two without the breakthrough, one with it.
    EXPECT_EQ(told, c.breakthrough ? 1 : 2);
    // A held-back drop still uses the anomaly up: level 2 lasts for three drops, whether they paid
    // or not.
    EXPECT_FALSE(cell.place.HasAnomaly());
    EXPECT_EQ(world.opponent().scienceCounter.curPoints, 0);
  }
}

TEST(AnomalyPoints, TheScienceBonusStillAddsItsThree) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  Player& human = world.human();
  human.scienceCounter.curPoints = 2;  // the next science costs 2
  Unit& u = world.Put(human, 1, 1, 1);
  world.cell(1, 2).place.SetBonus(BonusKinds::Science);
  // The hold-back applies to drops and not to the bonus, which adds 3 even with the price already
  // met.
  BonusManager::Instance()->ProcessBonus(BonusKinds::Science, world.cell(1, 2), u);
  EXPECT_EQ(human.scienceCounter.curPoints, 5);
}

TEST(AnomalyPoints, ADropCountsOnlyForTheSideStandingOnIt) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  Cell& cell = world.cell(3, 3);
  // Level 1 leaves room for both calls: the first finds the cell empty and pays nobody, the second
  // pays the opponent 1.
  ScienceCommandsProcessor::CreateAnomaly(cell, 1);
  UnitAnomalyCaptureCommands::Downgrade(cell);  // nobody there
  world.Put(world.opponent(), 0, 3, 3);
  UnitAnomalyCaptureCommands::Downgrade(cell);
  EXPECT_EQ(world.opponent().scienceCounter.curPoints, 1);
  EXPECT_EQ(world.human().scienceCounter.curPoints, 0);
}

TEST(AnomalySpawning, TheChanceFallsWithTheAnomaliesOnTheBoard) {
  const struct {
    int onBoard;
    int chance;  // the highest roll in [1, 100) that spawns
  } cases[] = {{0, 10}, {1, 6}, {2, 3}};
  for (const auto& c : cases) {
    // The rolls sit on both sides of the limit. With one anomaly on the board the chance is 6, so
    // 1 and 6 spawn while 7 and 99 do not.
    for (int roll : {1, c.chance, c.chance + 1, 99}) {
      World world;
      world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
      SCOPED_TRACE(testing::Message() << c.onBoard << " on the board, roll " << roll);
      for (int i = 0; i < c.onBoard; ++i) ScienceCommandsProcessor::CreateAnomaly(world.cell(i, 5), 0);
      const bool spawns = roll <= c.chance;
      if (spawns) {
        // A successful roll is followed by a second draw for the cell, a failed one by nothing.
        // The script holds exactly as many values as should be used, which the check for 0 left
        // confirms.
        engine::Random::Script({roll, 7});
      } else {
        engine::Random::Script({roll});
      }
      AGP::ProcessTurn();
      EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
      EXPECT_EQ(AnomalyCount(world), c.onBoard + (spawns ? 1 : 0));
      EXPECT_EQ(AGP::GetNewAnomaiesProb(c.onBoard), c.chance);
    }
  }
  // Three or more: no roll at all.
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  for (int i = 0; i < 3; ++i) ScienceCommandsProcessor::CreateAnomaly(world.cell(i, 5), 0);
  // A 1 passes at each of the chances above, so finding it still in the script shows that the
  // limit of three is checked before rolling.
  engine::Random::Script({1});
  AGP::ProcessTurn();
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
  EXPECT_EQ(AnomalyCount(world), 3);
  EXPECT_EQ(AGP::GetNewAnomaiesProb(4), 0);
  // Drops the value left over on purpose, so that it cannot feed a draw in a later test.
  engine::Random::ClearScript();
}

TEST(AnomalySpawning, ATopLevelAnomalyOnARandomTotallyFreeCellAnywhere) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  // (0,0) a unit, (0,1) a bonus, (0,2) reserved, (0,3) a town: the free cells
  // start at (0,4), the opponent's home row included; index 1 is (0,5).
  world.Put(world.human(), 0, 0, 0);
  world.cell(0, 1).place.SetBonus(BonusKinds::Heal);
  world.cell(0, 2).place.Resevre();
  world.cell(0, 3).place.CreateTown();
  // Water does not rule a cell out: the scripted index picks this very one.
  world.SetSurface(0, 5, SurfaceKinds::Water);
  engine::Random::Script({1, 1});
  AGP::ProcessTurn();
  const Cell& cell = world.cell(0, 5);
  ASSERT_TRUE(cell.place.HasAnomaly());
  EXPECT_EQ(cell.place.anomaly->level, Settings::maxAnomalyLevel);
  EXPECT_EQ(cell.place.anomaly->owner, nullptr);
  EXPECT_EQ(cell.place.anomaly->stepsTillCapture, 0);
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::NewAnomaly}));
  EXPECT_EQ(world.effects.Count(PrefabKinds::NewAnomaly), 1);
}

TEST(AnomalySpawning, AFullBoardOrAnotherModeGetsNone) {
  {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
    // Bonuses occupy every cell, so even a successful roll finds no free one and nothing is
    // placed.
    for (Cell* c : world.grid().cellsList) c->place.SetBonus(BonusKinds::Heal);
    engine::Random::Script({1});
    AGP::ProcessTurn();
    EXPECT_EQ(AnomalyCount(world), 0);
  }
  for (GameModes mode : {GameModes::Survival, GameModes::Towns}) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, mode);
    engine::Random::Script({1, 0});
    AGP::ProcessTurn();
    // Both values are still there, so in these modes ProcessTurn leaves before the roll.
    EXPECT_EQ(engine::Random::ScriptedLeft(), 2u);
    EXPECT_EQ(AnomalyCount(world), 0);
    engine::Random::ClearScript();
  }
}

TEST(AnomalySpawning, ComesAtTheEndOfTheHumansTurnEvenWhenItsWinCheckDecided) {
  for (bool decided : {false, true}) {
    World world;
    world.StartBattle(GameModes::Science);
    SCOPED_TRACE(decided);
    // Starts from a board without anomalies, so the single one counted afterwards is new and the
    // chance is at its highest, 10.
    for (Cell* c : world.grid().cellsList) c->place.ClearAnomaly();
    if (decided) world.human().scienceCollection.Add(ScienceKinds::Win);
    engine::Random::Script({1, 0});
    PlayerManager::Instance()->FinishTurn();
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    EXPECT_EQ(AnomalyCount(world), 1);
    // Knowing Win ends the battle in this same FinishTurn, yet the anomaly is spawned and the turn
    // counted just as when the opponent's turn follows.
    EXPECT_EQ(GameManager::Instance()->state, decided ? GameStates::PlayerWin : GameStates::AITurn);
    EXPECT_EQ(GameManager::Instance()->turnsCounter.turn, 1);
  }
}

}  // namespace
