/*
 * Checks how the opponent's waves of new units are paid for, sized and placed. A counter holds
 * gathered energy against a cost. With enough energy and a free cell in the opponent's home row, a
 * turn reserves cells, empties the counter, estimates the next wave and sets the units down a
 * little later; otherwise, in modes with waves, it gathers energy. The Wave tests play whole turns
 * on simulated time or call the commands directly, while the EvilState tables hand a prepared
 * board straight to the mode's estimator. Counter and managers are singletons, and each test has a
 * World before it touches them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "ai/targets/AIManager.h"
#include "ai/waves/AI_WaveGenerationCommands.h"
#include "ai/waves/I_AI_WaveGenerationEst.h"
#include "core/board/Cell.h"
#include "core/board/MapGrid.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameModeManager.h"
#include "core/flow/PlayerManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

using engine::Micros;

// y runs from the human's home row at 0 up to the opponent's home row here. New opponent units
// arrive only in this row, so free cells elsewhere do not help a wave.
constexpr int kTop = Settings::gridY - 1;

// Returns a reference, so a test can overwrite the live counter by assigning to Counter().
AI_WaveCounter& Counter() { return *AIManager::Instance()->waveCounter; }
GameStates State() { return GameManager::Instance()->state; }

// evil state, wave cost, gathered, units, level
struct CounterValues {
  // The braced lists in the tables fill these fields by position. Swapping two of them would still
  // compile and silently compare the wrong values.
  int evil, max, cur, count, level;
  bool operator==(const CounterValues&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CounterValues. Failures then print named fields instead of raw bytes.
void PrintTo(const CounterValues& v, std::ostream* os) {
  *os << "{evil " << v.evil << ", max " << v.max << ", cur " << v.cur << ", count " << v.count << ", level "
      << v.level << "}";
}

// Takes a copy, so a snapshot from before a turn can be compared with the counter after it, as the
// Tactics test does.
CounterValues Values(const AI_WaveCounter& c) { return {c.evilState, c.maxValue, c.curValue, c.count, c.level}; }

std::vector<Cell*> TopRow(World& world) {
  std::vector<Cell*> row;
  for (int x = 0; x < Settings::gridX; ++x) row.push_back(&world.cell(x, kTop));
  return row;
}

// ---- the start ----

TEST(WaveCounter, ANewBattleStartsFullAtEvilStateZeroWithTheModesTables) {
  // Gathered equals cost in each row, so the energy for a wave is there from the first opponent
  // turn on.
  const struct {
    GameModes mode;
    CounterValues start;
  } cases[] = {
      {GameModes::Survival, {0, 11, 11, 1, 0}}, {GameModes::OilCapture, {0, 16, 16, 1, 0}},
      {GameModes::Towns, {0, 14, 14, 1, 0}},    {GameModes::Science, {0, 14, 14, 1, 0}},
      {GameModes::Tactics, {0, 11, 11, 1, 0}},
  };
  for (const auto& c : cases) {
    World world;
    // Each field differs from what the rows expect, so a battle start that missed even one of them
    // would fail.
    Counter() = {3, 1, 0, 2, 2};  // what a last battle left
    world.StartBattle(c.mode);
    EXPECT_EQ(Values(Counter()), c.start) << static_cast<int>(c.mode);
  }
}

TEST(WaveCounter, EveryModeRowHoldsItsOwnEstimatorAndOnlyTacticsAndTheTutorialHaveNoWaves) {
  World world;
  const GameModesDict& modes = *GameModeManager::Instance()->dictionary;
  std::vector<const I_AI_WaveGenerationEst*> seen;
  for (GameModes m : modes.order) {
    const I_AI_WaveGenerationEst* est = modes.GetGameMode(m).waveEstimator;
    // An ASSERT, because est is dereferenced further down.
    ASSERT_NE(est, nullptr);
    // Two modes sharing one estimator would show up here as a repeated pointer.
    for (const I_AI_WaveGenerationEst* other : seen) EXPECT_NE(est, other);
    seen.push_back(est);
    const bool waves = m != GameModes::Tactics && m != GameModes::Tutorial;
    EXPECT_EQ(est->IsAvNewUnits(), waves) << static_cast<int>(m);
    // GetWaveGenEst goes by the current mode, so switching the mode is enough and no battle has to
    // start.
    GameModeManager::Instance()->CurrentMode = m;
    EXPECT_EQ(&AI_WaveGenerationCommands::GetWaveGenEst(), est);
  }
  // Without this count, an empty or shortened order list would pass the loop with little or
  // nothing checked.
  EXPECT_EQ(seen.size(), 6u);
}

// ---- the wave ----

class Wave : public ::testing::Test {
 protected:
  // Simulated time, moved on by world.advance, so a test can demand exact differences.
  Micros Now() { return world.engine().scheduler().NowMicros(); }
  int Reserved() {
    int n = 0;
    for (Cell* c : TopRow(world)) n += c->place.isReserved;
    return n;
  }
  int OpponentUnits() { return static_cast<int>(world.opponent().units.units.size()); }

  World world;
};

TEST_F(Wave, TheFirstOpponentTurnOfANewSurvivalBattleIsAWave) {
  world.StartBattle(GameModes::Survival, GameModeTypes::OneBattle, DifKinds::Norm);
  int counterShown = 0;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::UPDATE_ENEMY_COUNTER, [&] { ++counterShown; });
  const Micros start = Now();
  // Counted from here, the wave comes at 0.40 s, its unit at 0.75 s and the human's turn at 1.40
  // s. Each moment is checked twice, once 0.01 s too early and once when it is reached.
  PlayerManager::Instance()->FinishTurn();

  world.advance(0.39f);
  EXPECT_EQ(Reserved(), 0);
  world.advance(0.01f);
  // The wave: one cell of the top row reserved at once, the counter emptied
  // and estimated again.
  ASSERT_EQ(Reserved(), 1);
  Cell* cell = nullptr;
  for (Cell* c : TopRow(world)) {
    if (c->place.isReserved) cell = c;
  }
  EXPECT_EQ(cell->place.bonus, BonusKinds::None);
  // Until the unit appears 0.35 s later, only the reservation stands for it, so whatever looks for
  // a free cell has to respect the flag.
  EXPECT_EQ(OpponentUnits(), 0);
  EXPECT_EQ(counterShown, 1);
  // No kills yet, and the wave's unit not yet counted: the opponent is weak.
  EXPECT_EQ(Values(Counter()), (CounterValues{1, 9, 0, 2, 0}));

  world.advance(0.34f);
  EXPECT_FALSE(cell->place.HasUnit());
  world.advance(0.01f);
  ASSERT_TRUE(cell->place.HasUnit());
  EXPECT_EQ(cell->place.unit->props.Level(), 0);
  EXPECT_EQ(OpponentUnits(), 1);
  EXPECT_FALSE(cell->place.isReserved);

  // The turn ends 1.0 s after the wave, with no wave energy gathered.
  world.advance(0.64f);
  EXPECT_EQ(State(), GameStates::AITurn);
  world.advance(0.01f);
  EXPECT_EQ(State(), GameStates::PlayerTurn);
  // 0.40 s up to the wave and 1.0 s after it, in microseconds.
  EXPECT_EQ(Now() - start, 1400000);
  EXPECT_EQ(Counter().curValue, 0);
  // Still the one message sent with the wave; the end of the turn adds none.
  EXPECT_EQ(counterShown, 1);
}

TEST_F(Wave, NoWaveWhileTheTopRowIsFullAndTheCounterGrowsBeyondItsCost) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  world.Put(world.human(), Settings::maxLevel, 0, 0);
  // The energy suffices, 11 of 11, so only the lack of room can hold the wave back.
  Counter() = {0, 11, 11, 1, 0};
  // Each cell of the top row taken in its own way.
  Unit& resting = world.Put(world.opponent(), 0, 0, kTop);
  world.cell(1, kTop).place.CreateDerrick();
  world.cell(2, kTop).place.CreateTown();
  world.cell(3, kTop).place.bonus = BonusKinds::Heal;
  world.cell(4, kTop).place.CreateAnomaly();
  // A spent unit stays where it is. If it stepped off the top row, its cell would be free and the
  // wave could come.
  world.SpendAll(world.opponent());
  EXPECT_FALSE(AI_WaveGenerationCommands::IsPlaceForNewUnits());

  PlayerManager::Instance()->FinishTurn();
  world.AdvanceToHumanTurn();
  EXPECT_EQ(OpponentUnits(), 1);
  // The cost is no upper limit. With no derricks of its own the opponent gathers 1 a turn, so the
  // counter goes from 11 to 12 here and to 13 after the next turn.
  EXPECT_EQ(Counter().curValue, 12);

  // A reservation takes a cell as well.
  world.cell(4, kTop).place.ClearAnomaly();
  // The anomaly was cleared first, so now the reservation alone blocks this cell.
  world.cell(4, kTop).place.Resevre();
  PlayerManager::Instance()->FinishTurn();
  world.AdvanceToHumanTurn();
  EXPECT_EQ(OpponentUnits(), 1);
  EXPECT_EQ(Counter().curValue, 13);

  // Once a cell frees up, the wave comes.
  world.cell(4, kTop).place.FreeFromReserve();
  PlayerManager::Instance()->FinishTurn();
  world.AdvanceToHumanTurn();
  EXPECT_EQ(OpponentUnits(), 2);
  EXPECT_TRUE(world.cell(4, kTop).place.HasUnit());
  // The counter is emptied, not lowered by the cost: 13 - 11 would have left 2.
  EXPECT_EQ(Counter().curValue, 0);
  EXPECT_TRUE(resting.place.cell == &world.cell(0, kTop));
}

TEST_F(Wave, AWaveOfTwoWithOneFreeCellBringsOneUnitAndEmptiesTheCounterAllTheSame) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  world.Put(world.human(), Settings::maxLevel, 0, 0);
  for (int x = 0; x < Settings::gridX - 1; ++x) world.cell(x, kTop).place.bonus = BonusKinds::Heal;
  // 8 gathered against a cost of 7 pays for two units of level 1, but only x = 4 is free. The
  // second unit is lost, and nothing is refunded for it.
  Counter() = {2, 7, 8, 2, 1};
  PlayerManager::Instance()->FinishTurn();
  world.AdvanceToHumanTurn();
  ASSERT_EQ(OpponentUnits(), 1);
  EXPECT_EQ(world.cell(4, kTop).place.unit->props.Level(), 1);
  EXPECT_EQ(Counter().curValue, 0);
}

TEST_F(Wave, TheUnitsOfAWaveComeOnRandomFreeCellsEachOnItsOwn) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  world.Put(world.human(), Settings::maxLevel, 0, 0);
  world.cell(1, kTop).place.bonus = BonusKinds::Heal;
  Counter() = {4, 3, 3, 2, 2};
  // Free cells x = 0, 2, 3, 4: the draws pick 3 from those, then 0 from what is left.
  engine::Random::Script({2, 0});
  // Both cells are reserved inside this call, before any time passes. A drawn cell leaves the
  // list, so the second draw chooses among x = 0, 2 and 4 and cannot hit x = 3 again.
  AI_WaveGenerationCommands::GenerateWave([] {});
  EXPECT_TRUE(world.cell(3, kTop).place.isReserved);
  EXPECT_TRUE(world.cell(0, kTop).place.isReserved);
  world.advance(1.0f);
  // The script is global, so it is cleared before the ASSERTs, which leave the test early on
  // failure and would otherwise carry it into later tests.
  engine::Random::ClearScript();
  ASSERT_TRUE(world.cell(3, kTop).place.HasUnit());
  ASSERT_TRUE(world.cell(0, kTop).place.HasUnit());
  // The level belongs to the wave just generated. By now the counter already describes the next
  // one.
  EXPECT_EQ(world.cell(0, kTop).place.unit->props.Level(), 2);
}

TEST_F(Wave, AskingWhetherAWaveIsDueDrawsNothing) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Counter() = {0, 11, 11, 1, 0};
  // One scripted value that must still be there afterwards. If the question drew a cell to find
  // its answer, asking it would shift every later random draw.
  engine::Random::Script({3});
  EXPECT_TRUE(AI_WaveGenerationCommands::IsAvNewWave());
  EXPECT_EQ(engine::Random::ScriptedLeft(), 1u);
  engine::Random::ClearScript();
}

// ---- the energy between waves ----

TEST_F(Wave, ATurnWithoutAWaveGathersOnePlusTheOpponentsFinishedDerricks) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::OilCapture);
  world.Put(world.human(), 0, 0, 0);
  world.Put(world.opponent(), 0, 4, 4);
  // Spent units keep still, so the board from which the energy is counted stays as it is laid out.
  world.SpendAll(world.opponent());
  for (int x : {0, 1, 2}) {
    CellPlace& p = world.cell(x, 2).place;
    p.CreateDerrick();
    p.oilDerrick->owner = &world.opponent();
    p.oilDerrick->isCaptured = x != 2;  // the last one not finished
  }
  // Even after gathering, 4 + 3 = 7 is short of 16, so no wave comes to empty the counter.
  Counter() = {0, 16, 4, 1, 0};
  int counterShown = 0;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::UPDATE_ENEMY_COUNTER, [&] { ++counterShown; });
  // One plus the two finished derricks. The third has the opponent as its owner but counts only
  // once it is captured.
  EXPECT_EQ(AI_WaveGenerationCommands::GetWaveGenEst().GetEnergyPerTurn(), 3);
  PlayerManager::Instance()->FinishTurn();
  world.AdvanceToHumanTurn();
  EXPECT_EQ(Counter().curValue, 4 + 3);
  EXPECT_EQ(counterShown, 1);
}

TEST_F(Wave, TacticsNeitherSpawnsNorGathersNorFills) {
  world.StartBattle(GameModes::Tactics);
  const CounterValues start = Values(Counter());
  const int units = OpponentUnits();
  int counterShown = 0;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::UPDATE_ENEMY_COUNTER, [&] { ++counterShown; });
  // The battle starts with a full counter, 11 of 11, so it is the mode that refuses the wave.
  EXPECT_FALSE(AI_WaveGenerationCommands::IsAvNewWave());
  world.SpendAll(world.opponent());
  PlayerManager::Instance()->FinishTurn();
  world.AdvanceToHumanTurn();
  // Called by hand after the turn: in this mode it must neither change the counter nor send the
  // message.
  AI_WaveGenerationCommands::FinishEnergy();
  EXPECT_EQ(Values(Counter()), start);
  EXPECT_EQ(OpponentUnits(), units);
  EXPECT_EQ(counterShown, 0);
}

TEST_F(Wave, FinishEnergyFillsTheCounterInAModeWithWaves) {
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Towns);
  Counter() = {1, 14, 3, 1, 0};
  AI_WaveGenerationCommands::FinishEnergy();
  // Only the gathered energy moves, from 3 up to the cost of 14.
  EXPECT_EQ(Values(Counter()), (CounterValues{1, 14, 14, 1, 0}));
}

// ---- the evil state ----

// The board a wave estimate reads: kills, the two sides' power sums, what
// the human holds and what the opponent has researched.
struct EvilCase {
  const char* name;
  GameModes mode;
  DifKinds dif;
  // The power sums wanted for the human and for the opponent, in that order.
  int sumH, sumA;
  CounterValues expected;  // cur is always 0
  // From here on the fields have defaults, so a row can end after the last value it needs. A row
  // that sets sciences still has to spell out kills, derricks and towns before it.
  int kills = 0;
  int derricks = 0;             // finished, the human's
  std::vector<int> towns = {};  // levels of the human's towns
  int sciences = 0;             // the opponent's
  int humanSciences = 0;
};

void PrintTo(const EvilCase& c, std::ostream* os) { *os << c.name; }

class EvilState : public ::testing::TestWithParam<EvilCase> {
 protected:
  World world;

  // Bases of the side's race on its home row, their stored power set so the
  // side's power sums to `sum`.
  void Army(Player& side, int y, int sum) {
    // Each base takes the lesser of its own power and what is left of the sum, so the last one
    // holds the remainder. A sum of 0 puts nothing down. The sum has to fit into one row, since x
    // stops only when it is used up.
    for (int x = 0; sum > 0; ++x) {
      Unit& base = world.Put(side, Settings::maxLevel, x, y);
      base.power.power = std::min(sum, base.power.power);
      sum -= base.power.power;
    }
  }
};

TEST_P(EvilState, SetsTheNextWaveFromTheModesTables) {
  const EvilCase& c = GetParam();
  world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens, c.mode, c.dif);
  Army(world.human(), 0, c.sumH);
  Army(world.opponent(), kTop, c.sumA);
  world.human().enemiesCounter.killedEnemiesCount = c.kills;
  // Derricks go on y = 1 and towns on y = 2, clear of the armies on the two home rows.
  for (int x = 0; x < c.derricks; ++x) {
    CellPlace& p = world.cell(x, 1).place;
    p.CreateDerrick();
    p.oilDerrick->owner = &world.human();
    p.oilDerrick->isCaptured = true;
  }
  for (std::size_t i = 0; i < c.towns.size(); ++i) {
    CellPlace& p = world.cell(static_cast<int>(i), 2).place;
    p.CreateTown();
    p.town->owner = &world.human();
    p.town->isCaptured = true;
    p.town->level = c.towns[i];
  }
  const auto research = [](Player& side, int count) {
    // A side may begin with sciences of its own, and the tables give exact totals, so the
    // collection is cleared first.
    side.scienceCollection.Clear();
    for (int i = 0; i < count; ++i) side.scienceCollection.Add(static_cast<ScienceKinds>(i));
  };
  research(world.opponent(), c.sciences);
  research(world.human(), c.humanSciences);
  // Cost, energy and count hold values that no row expects, so Estimate has to write all three.
  Counter() = {3, 0, 99, 0, 0};  // the modes without waves keep the evil state
  AI_WaveGenerationCommands::GetWaveGenEst().Estimate(Counter());
  EXPECT_EQ(Values(Counter()), c.expected);
}

using M = GameModes;
using D = DifKinds;

// Equal power sums: the opponent is not weak, the human not stronger.
const EvilCase kSurvival[] = {
    {"EasyWithoutKillsAgainstAStrongOpponentClampsToZero", M::Survival, D::Easy, 10, 20, {0, 11, 0, 1, 0}, 0},
    {"NormTwelveKillsAgainstAWeakOpponent", M::Survival, D::Norm, 20, 2, {4, 3, 0, 2, 2}, 12},
    {"NormTwoKills", M::Survival, D::Norm, 10, 10, {0, 11, 0, 1, 0}, 2},
    {"NormThreeKills", M::Survival, D::Norm, 10, 10, {1, 9, 0, 2, 0}, 3},
    {"NormSixKills", M::Survival, D::Norm, 10, 10, {2, 7, 0, 2, 1}, 6},
    {"NormTenKills", M::Survival, D::Norm, 10, 10, {3, 5, 0, 2, 2}, 10},
    {"NormSixteenKills", M::Survival, D::Norm, 10, 10, {4, 3, 0, 2, 2}, 16},
    {"EasyTenKills", M::Survival, D::Easy, 10, 10, {2, 7, 0, 2, 1}, 10},
    {"HardAddsNothing", M::Survival, D::Hard, 10, 10, {0, 11, 0, 1, 0}, 0},
    {"AQuarterOfTheHumansPowerIsNotWeak", M::Survival, D::Norm, 20, 5, {0, 11, 0, 1, 0}, 0},
    {"BelowAQuarterIsWeak", M::Survival, D::Norm, 20, 4, {1, 9, 0, 2, 0}, 0},
};
// Weak means below a quarter: against 20 the limit is 5, so 5 is not weak, while 4 is and lifts
// the state from 0 to 1. Easy takes one off, so ten kills give 3 on Norm but 2 on Easy, and with
// no kills the state stops at 0. GoogleTest puts the case names into the test names, so they must
// be unique within a table and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Survival, EvilState, ::testing::ValuesIn(kSurvival),
                         [](const auto& info) { return std::string(info.param.name); });

const EvilCase kOilCapture[] = {
    {"HardThreeDerricks", M::OilCapture, D::Hard, 10, 10, {3, 10, 0, 2, 1}, 0, 3},
    {"HardThreeDerricksAgainstAWeakOpponent", M::OilCapture, D::Hard, 20, 4, {4, 8, 0, 2, 2}, 0, 3},
    {"NormTwoDerricks", M::OilCapture, D::Norm, 10, 10, {1, 16, 0, 1, 0}, 0, 2},
    {"NormOneDerrick", M::OilCapture, D::Norm, 10, 10, {0, 16, 0, 1, 0}, 0, 1},
    {"EasyTwoDerricks", M::OilCapture, D::Easy, 10, 10, {0, 16, 0, 1, 0}, 0, 2},
    {"KillsCountForNothing", M::OilCapture, D::Norm, 10, 10, {0, 16, 0, 1, 0}, 16, 0},
};
// Three derricks on Hard give state 3, and an opponent of 4 against 20 is weak, which makes it 4.
// Two derricks give 1 on Norm and 0 on Easy. Sixteen kills, worth state 4 in Survival, leave this
// mode at 0.
INSTANTIATE_TEST_SUITE_P(OilCapture, EvilState, ::testing::ValuesIn(kOilCapture),
                         [](const auto& info) { return std::string(info.param.name); });

// A town of level L houses L + 1. Early (population 2 to 7) "far stronger"
// asks a human of power 11 against an opponent below 4; otherwise a human of
// 13 against an opponent below a third of it.
const EvilCase kTowns[] = {
    {"PopulationFour", M::Towns, D::Norm, 10, 10, {0, 14, 0, 1, 0}, 0, 0, {3}},
    {"PopulationFive", M::Towns, D::Norm, 10, 10, {1, 14, 0, 1, 0}, 0, 0, {4}},
    {"PopulationTen", M::Towns, D::Norm, 10, 10, {2, 14, 0, 1, 1}, 0, 0, {4, 4}},
    {"PopulationSeventeen", M::Towns, D::Norm, 10, 10, {3, 12, 0, 2, 1}, 0, 0, {4, 4, 4, 1}},
    {"TheDifficultyCountsForNothing", M::Towns, D::Hard, 10, 10, {2, 14, 0, 1, 1}, 0, 0, {4, 4}},
    {"TheDifficultyCountsForNothingOnEasy", M::Towns, D::Easy, 10, 10, {2, 14, 0, 1, 1}, 0, 0, {4, 4}},
    {"TwiceAsStrong", M::Towns, D::Norm, 10, 4, {1, 14, 0, 1, 0}, 0, 0, {}},
    {"EarlyFarStronger", M::Towns, D::Norm, 11, 3, {3, 12, 0, 2, 1}, 0, 0, {4}},
    {"EarlyNotBelowFourIsOnlyTwiceAsStrong", M::Towns, D::Norm, 15, 4, {2, 14, 0, 1, 1}, 0, 0, {4}},
    {"LaterBelowAThirdIsFarStronger", M::Towns, D::Norm, 15, 4, {3, 12, 0, 2, 1}, 0, 0, {4, 2}},
    {"WithoutTownsPowerTwelveIsNotFarStronger", M::Towns, D::Norm, 12, 1, {1, 14, 0, 1, 0}, 0, 0, {}},
    {"WithoutTownsPowerThirteen", M::Towns, D::Norm, 13, 3, {2, 14, 0, 1, 1}, 0, 0, {}},
};
// One town of level 4 houses 5 and gives state 1. With 15 against 4 the state is 2, because 4 is
// not below 4 and the human is only twice as strong; with 11 against 3 it is 3. Towns of levels 4
// and 2 house 5 + 3 = 8, past the early range, so a third counts: 15 / 3 = 5, and 4 is below it.
INSTANTIATE_TEST_SUITE_P(Towns, EvilState, ::testing::ValuesIn(kTowns),
                         [](const auto& info) { return std::string(info.param.name); });

// Counted from the opponent's own research. Early (2 or 3 sciences) "far
// stronger" asks a human of power 8 against an opponent below 2; otherwise
// a human of 16 against an opponent below a quarter of it.
const EvilCase kScience[] = {
    {"SixSciencesOnHard", M::Science, D::Hard, 10, 10, {3, 12, 0, 2, 1}, 0, 0, {}, 6},
    {"SixSciencesOnHardAgainstAFarStrongerHuman", M::Science, D::Hard, 20, 4, {4, 10, 0, 2, 2}, 0, 0, {}, 6},
    {"FourSciences", M::Science, D::Norm, 10, 10, {1, 14, 0, 1, 0}, 0, 0, {}, 4},
    {"ThreeSciencesOnEasy", M::Science, D::Easy, 10, 10, {0, 14, 0, 1, 0}, 0, 0, {}, 3},
    {"EarlyFarStronger", M::Science, D::Norm, 8, 1, {2, 14, 0, 2, 1}, 0, 0, {}, 2},
    {"EarlyNotBelowTwoIsOnlyTwiceAsStrong", M::Science, D::Norm, 20, 3, {1, 14, 0, 1, 0}, 0, 0, {}, 2},
    {"LaterBelowAQuarterIsFarStronger", M::Science, D::Norm, 20, 3, {2, 14, 0, 2, 1}, 0, 0, {}, 1},
    {"TheHumansResearchCountsForNothing", M::Science, D::Norm, 10, 10, {0, 14, 0, 1, 0}, 0, 0, {}, 0, 6},
};
// With two sciences the early rule holds: 20 against 3 gives only state 1, since 3 is not below 2,
// while 8 against 1 gives 2. With one science the quarter decides, 20 / 4 = 5, and the same 3 is
// now far weaker, so the state is 2.
INSTANTIATE_TEST_SUITE_P(Science, EvilState, ::testing::ValuesIn(kScience),
                         [](const auto& info) { return std::string(info.param.name); });

// The plain base rule: a cheap wave of one soldier, never spawned.
const EvilCase kWithoutWaves[] = {
    {"Tactics", M::Tactics, D::Hard, 20, 2, {3, 5, 0, 1, 0}, 16},
    {"Tutorial", M::Tutorial, D::Hard, 20, 2, {3, 5, 0, 1, 0}, 16},
};
// Hard, sixteen kills and a weak opponent change nothing here. State 3 is the value the test put
// into the counter, not a result of the estimate.
INSTANTIATE_TEST_SUITE_P(WithoutWaves, EvilState, ::testing::ValuesIn(kWithoutWaves),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
