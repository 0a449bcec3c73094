/*
 * Checks how the computer opponent researches in Science mode: once its points cover the next
 * price, it draws one of the open sciences by weight, learns it and shows the human a notice.
 * Scripted random values fix the draw, and the flow log of World records the notice and the turn
 * events. An ordinary science spends the points and sends a message. Win does neither, and it
 * decides the battle only later, through the notice or at the end of the human's turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ai/targets/AIManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/PlayerManager.h"
#include "core/flow/ScienceManager.h"
#include "core/messages/MessageKinds.h"
#include "core/science/ScienceEnemyExplorationProcessor.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

using K = ScienceKinds;
using Sciences = std::vector<ScienceKinds>;
namespace SEEP = ScienceEnemyExplorationProcessor;

// The log shows a question as its text followed by its buttons, so the tests build the full line
// from this prefix, the science's name and [No].
const std::string kNotice = "Spies reported that the enemy has explored science: ";

GameManager& Game() { return *GameManager::Instance(); }

// A Science battle against Robots, who start with ModernMedicine and are
// then offered Army2 (weight 90), LaserWeapon (40) and Mountains (20).
class EnemyResearch : public ::testing::Test {
 protected:
  EnemyResearch() {
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
    world.Put(world.human(), 4, 0, 0);
  }
  Player& ai() { return world.opponent(); }
  World world;
};

// Each open science draws a number from a third of its weight up to just below the weight, and the
// highest draw wins: with 30, 39 and 19 that is LaserWeapon. Army2 draws at least 30 and Mountains
// at most 19, so Mountains cannot win while Army2 is open.
TEST(EnemyResearchPick, TheFirstStrictlyGreatestDrawPicksTheScience) {
  const struct {
    std::vector<int> draws;  // Army2 in [30, 90), LaserWeapon in [13, 40), Mountains in [6, 20)
    ScienceKinds picked;
  } cases[] = {
      {{30, 39, 19}, K::LaserWeapon},
      {{39, 39, 19}, K::Army2},  // a tie keeps the earlier one
      {{89, 13, 6}, K::Army2},
      {{30, 13, 19}, K::Army2},
  };
  for (const auto& c : cases) {
    World w;
    w.SetupSides(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
    // The values go to the candidates in the order they are offered, so a change of that order
    // changes the range each value has to fit.
    engine::Random::Script({c.draws[0], c.draws[1], c.draws[2]});
    EXPECT_EQ(SEEP::GetRandomScienceFromAv(), c.picked);
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
  }
}

TEST(EnemyResearchPick, WeightsOfThePick) {
  const struct {
    ScienceKinds s;
    int w;
  } cases[] = {{K::Army2, 90}, {K::Army3, 60}, {K::Army4, 70}, {K::Army5, 20}, {K::LaserWeapon, 40},
               {K::SuperBombs, 30}, {K::PilotsEducation, 40}, {K::Contrattack, 60}, {K::Mountains, 20},
               {K::Ships, 60}, {K::ModernMedicine, 30}, {K::AncientPower, 50}, {K::WaterPower, 20},
               {K::PoisonFang, 40}, {K::SuperGrowth, 20}, {K::ScienceBreakthrough, 70}, {K::Win, 20},
               {K::None, 20}};
  // None has no row in the science table, yet it must get a weight here, the same 20 as the lowest
  // sciences.
  for (const auto& c : cases) EXPECT_EQ(SEEP::GetScienceProb(c.s), c.w) << static_cast<int>(c.s);
}

TEST_F(EnemyResearch, AffordingItsNextScienceItLearnsOneAndTheHumanIsTold) {
  ai().scienceCounter.curPoints = 3;  // the next costs 2
  std::vector<Player*> told;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_NEW_SCIENCE_SELECT, [&](Player* p) { told.push_back(p); });
  engine::Random::Script({30, 39, 19});
  SEEP::ProcessTurn();
  EXPECT_EQ(ai().scienceCollection.sciences, (Sciences{K::ModernMedicine, K::LaserWeapon}));
  // All 3 points go although the price is 2; the surplus is not carried over.
  EXPECT_EQ(ai().scienceCounter.curPoints, 0);
  EXPECT_EQ(told, (std::vector<Player*>{&ai()}));
  EXPECT_EQ(world.flow.log.back(), "Question: " + kNotice + "Laser weapon [No]");
  // Answering the notice of an ordinary science leaves the human's turn running.
  world.flow.PressNo();
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
}

TEST_F(EnemyResearch, BelowThePriceNothingIsDrawn) {
  ai().scienceCounter.curPoints = 1;
  engine::Random::Script({30});
  SEEP::ProcessTurn();
  // The price is checked before the draw, so the scripted value stays unused.
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
  EXPECT_EQ(ai().scienceCollection.sciences, (Sciences{K::ModernMedicine}));
  EXPECT_TRUE(world.flow.log.empty());
  engine::Random::ClearScript();
}

TEST_F(EnemyResearch, WinIsLearnedAsItIsAndDecidesWhenTheNoticeIsAnswered) {
  // Six known sciences are one short of the opponent's target of seven, so Win is the only offer
  // and a single draw is enough. The price is 7, which the 9 points cover.
  ai().scienceCollection.sciences = {K::ModernMedicine, K::Army2, K::Army3, K::Army4, K::Army5, K::Contrattack};
  ai().scienceCounter.curPoints = 9;
  int told = 0;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_NEW_SCIENCE_SELECT, [&](Player*) { ++told; });
  engine::Random::Script({6});
  SEEP::ProcessTurn();
  EXPECT_TRUE(ai().scienceCollection.Contains(K::Win));
  EXPECT_EQ(ai().scienceCounter.curPoints, 9);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(world.flow.log.back(), "Question: " + kNotice + "VICTORY! [No]");
  EXPECT_FALSE(world.flow.HasYesButton());
  // Win is already known here, but the battle must stay open until the notice is answered.
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
  world.flow.PressNo();
  EXPECT_EQ(Game().state, GameStates::AIWin);
}

TEST_F(EnemyResearch, AWinNoticeClosedAnotherWayLeavesItToTheEndOfTheHumansTurn) {
  ai().scienceCollection.sciences = {K::ModernMedicine, K::Army2, K::Army3, K::Army4, K::Army5, K::Contrattack};
  ai().scienceCounter.curPoints = 7;
  engine::Random::Script({6});
  SEEP::ProcessTurn();
  // Closing the windows does not do what the No button does, so the battle goes on with Win
  // already known. The check at the end of the human's turn then finds it.
  world.flow.CloseAllWindows();
  EXPECT_EQ(Game().state, GameStates::PlayerTurn);
  PlayerManager::Instance()->FinishTurn();
  EXPECT_EQ(Game().state, GameStates::AIWin);
}

TEST(EnemyResearchFlow, RunsAtTheHumansTurnStartBeforeTheSave) {
  World world;
  world.StartBattle(GameModes::Science, GameModeTypes::OneBattle, DifKinds::Norm, RaceKinds::Humans,
                    RaceKinds::Robots);
  // Exactly the price of the second science, so one is learned and the counter ends at 0.
  world.opponent().scienceCounter.curPoints = 2;
  AIManager::Instance()->waveCounter->curValue = 0;  // no wave: the opponent without units skips
  PlayerManager::Instance()->FinishTurn();
  // Drops the entries of the turn just finished, so the searches below find those of the new one.
  world.flow.log.clear();
  // Enough time for the opponent's turn to pass and the human's next one to begin, which the
  // following line makes sure of.
  world.advance(0.4f);
  ASSERT_EQ(Game().state, GameStates::PlayerTurn);
  const Sciences& known = world.opponent().scienceCollection.sciences;
  ASSERT_EQ(known.size(), 2u);
  EXPECT_EQ(world.opponent().scienceCounter.curPoints, 0);
  const std::vector<std::string>& log = world.flow.log;
  // The draw is not scripted here, so the expected name is taken from whichever science was added
  // last.
  const std::string name = ScienceManager::Instance()->scienceDict->GetSScience(known.back()).Name();
  const auto notice = std::find(log.begin(), log.end(), "Question: " + kNotice + name + " [No]");
  const auto start = std::find(log.begin(), log.end(), "ON_PLAYER_START_TURN human");
  // Both entries must exist before their positions are compared; an end iterator would make the
  // order check meaningless.
  ASSERT_NE(notice, log.end());
  ASSERT_NE(start, log.end());
  EXPECT_LT(start, notice);
  // With Save last, what is saved already includes the new science.
  EXPECT_EQ(log.back(), "Save");
}

}  // namespace
