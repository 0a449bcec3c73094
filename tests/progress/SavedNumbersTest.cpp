#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/targets/AIManager.h"
#include "core/Settings.h"
#include "core/board/MapGrid.h"
#include "core/flow/BonusManager.h"
#include "core/flow/GameManager.h"
#include "progress/career/AchievManager.h"
#include "progress/career/CareerManager.h"
#include "progress/save/SaveManager.h"
#include "progress/state/SavedStateCheck.h"
#include "tests/progress/SavedGame.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/World.h"

// Every number a save holds, at the limits of what the game itself produces
// and one past, written to the file as the game writes it and read back at
// start-up. At a limit the battle comes back with the value and plays on
// with its invariants kept; one past, the battle is not rebuilt (or the
// career or wins record is left out, the battle kept).

namespace {

enum class Kept { Battle, NoBattle, NoCareer, NoWins };

struct NumberCase {
  std::string name;
  GameModes mode;
  RaceKinds human;
  // Puts `value` into the tree the new battle saved.
  std::function<void(lGameState&, int value)> set;
  // The value in the restored game.
  std::function<int(World&, const lGameState& saved)> read;
  // Asked when the test runs: some limits come from the game's tables.
  std::function<int()> value;
  Kept kept;
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

constexpr int kTurnsPlayed = 6;
// Where the cases put a unit of their own.
constexpr int kX = 2;
constexpr int kY = 1;

bool At(const auto& r, int x, int y) { return r.isActive && r.x == x && r.y == y; }

template <class Rec>
void ClearAt(std::optional<std::vector<Rec>>& slots, int x, int y) {
  for (Rec& r : *slots) {
    if (At(r, x, y)) r.isActive = false;
  }
}

lCell& SavedCell(lGameState& t, int x, int y) {
  return (*t.field->cells)[static_cast<std::size_t>(x * Settings::gridY + y)];
}

// A human unit of `level` and `power` alone on (kX, kY), over `surface`.
void PutUnit(lGameState& t, int level, int power, SurfaceKinds surface) {
  ClearAt(t.player->units, kX, kY);
  ClearAt(t.ai->units, kX, kY);
  ClearAt(t.bonuses->bonuses, kX, kY);
  ClearAt(t.derricks->derricks, kX, kY);
  if (t.towns) ClearAt(t.towns->towns, kX, kY);
  if (t.science) ClearAt(t.science->anomalies->anomalies, kX, kY);
  SavedCell(t, kX, kY).surf = static_cast<int>(surface);
  for (lUnit& u : *t.player->units) {
    if (u.isActive) continue;
    u = {kX, kY, t.player->race, level, power, true, false, true};
    return;
  }
}

int UnitPower(World& world, const lGameState&) {
  const UnitPtr& u = world.cell(kX, kY).place.unit;
  return u ? u->power.power : -1000;
}

void NoWaterAround(lGameState& t) {
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (MapGrid::HasCell(kX + dx, kY + dy)) SavedCell(t, kX + dx, kY + dy).surf = 0;
    }
  }
}

template <class Rec>
Rec& FirstActive(std::optional<std::vector<Rec>>& slots) {
  for (Rec& r : *slots) {
    if (r.isActive) return r;
  }
  throw std::logic_error("the new battle has no such site");
}

template <class Rec>
const Rec& FirstActive(const std::optional<std::vector<Rec>>& slots) {
  return FirstActive(const_cast<std::optional<std::vector<Rec>>&>(slots));
}

AI_WaveCounter& Waves() { return *AIManager::Instance()->waveCounter; }

// The four rows of a field: at its lowest and highest, and one past each.
struct Field {
  std::string name;
  GameModes mode;
  RaceKinds human;
  std::function<void(lGameState&, int)> set;
  std::function<int(World&, const lGameState&)> read;
  Kept past = Kept::NoBattle;
};

using Limit = std::function<int()>;

Limit Plus(Limit limit, int offset) {
  return [limit, offset] { return limit() + offset; };
}

void AddLow(std::vector<NumberCase>& out, const Field& f, int lowest) {
  out.push_back({f.name + "AtLowest", f.mode, f.human, f.set, f.read, [lowest] { return lowest; }, Kept::Battle});
  out.push_back({f.name + "BelowLowest", f.mode, f.human, f.set, f.read, [lowest] { return lowest - 1; }, f.past});
}

void AddHigh(std::vector<NumberCase>& out, const Field& f, Limit highest) {
  out.push_back({f.name + "AtHighest", f.mode, f.human, f.set, f.read, highest, Kept::Battle});
  out.push_back({f.name + "AboveHighest", f.mode, f.human, f.set, f.read, Plus(highest, 1), f.past});
}

void AddHigh(std::vector<NumberCase>& out, const Field& f, int highest) {
  AddHigh(out, f, [highest] { return highest; });
}

void AddBoth(std::vector<NumberCase>& out, const Field& f, int lowest, Limit highest) {
  AddLow(out, f, lowest);
  AddHigh(out, f, std::move(highest));
}

void AddBoth(std::vector<NumberCase>& out, const Field& f, int lowest, int highest) {
  AddBoth(out, f, lowest, [highest] { return highest; });
}

// The countdown of the first site of a kind the new battle has, from 0 to
// its full length.
template <class SlotsOf, class CountdownOn>
void AddCountdown(std::vector<NumberCase>& out, const std::string& name, GameModes mode, SlotsOf slotsOf,
                  CountdownOn countdownOn, int length) {
  AddBoth(out,
          {name, mode, RaceKinds::Humans,
           [slotsOf](lGameState& t, int v) { FirstActive(slotsOf(t)).stepsTillCapture = v; },
           [slotsOf, countdownOn](World& w, const lGameState& t) {
             const auto& site = FirstActive(slotsOf(t));
             return countdownOn(w.cell(site.x, site.y).place);
           }},
          0, length);
}

using GM = GameModes;
using RK = RaceKinds;

std::vector<NumberCase> Cases() {
  std::vector<NumberCase> out;
  AddBoth(out,
          {"Turn", GM::Survival, RK::Humans, [](lGameState& t, int v) { t.turn = v; },
           [](World&, const lGameState&) { return GameManager::Instance()->turnsCounter.turn; }},
          0, SavedStateCheck::MostTurns);
  AddBoth(out,
          {"Experience", GM::Survival, RK::Humans, [](lGameState& t, int v) { t.career->exp = v; },
           [](World&, const lGameState&) { return CareerManager::Instance()->career.exp; }, Kept::NoCareer},
          0, SavedStateCheck::MostExperience);
  AddBoth(out,
          {"Wins", GM::Survival, RK::Humans, [](lGameState& t, int v) { (*t.achievs->wins)[0] = v; },
           [](World&, const lGameState&) {
             const auto& wins = AchievManager::Instance()->winCounter.wins;
             return wins.count(RK::Humans) ? wins.at(RK::Humans) : 0;
           },
           Kept::NoWins},
          0, SavedStateCheck::MostWins);
  // Humans: price 3, every cell a Humans5 base of 10 with 4 of bonus: 3 + 30 * 14 / 3.
  AddBoth(out,
          {"HumanEnergy", GM::Survival, RK::Humans, [](lGameState& t, int v) { t.player->energyCounter = v; },
           [](World& w, const lGameState&) { return w.human().energy.cur; }},
          0, 143);
  // Robots in Science: 3 + 30 * (12 + 4) / 3 + 5.
  AddHigh(out,
          {"OpponentEnergy", GM::Science, RK::Humans, [](lGameState& t, int v) { t.ai->energyCounter = v; },
           [](World& w, const lGameState&) { return w.opponent().energy.cur; }},
          168);
  // Four turns of two half-turns, each killing no more than the 30 cells hold.
  AddBoth(out,
          {"Kills", GM::Survival, RK::Humans,
           [](lGameState& t, int v) {
             t.turn = 3;
             t.player->enemyCounter = v;
           },
           [](World& w, const lGameState&) { return w.human().enemiesCounter.killedEnemiesCount; }},
          0, 240);
  // Humans3, power 4, on Ground; Humans3 may stand on Mountains too.
  AddBoth(out,
          {"PowerOnGround", GM::Survival, RK::Humans,
           [](lGameState& t, int v) { PutUnit(t, 2, v, SurfaceKinds::Ground); }, UnitPower},
          1, 4);
  // Mountains hold a unit at stored 0 alive, at power 1.
  AddLow(out,
         {"PowerOnMountains", GM::Survival, RK::Humans,
          [](lGameState& t, int v) { PutUnit(t, 2, v, SurfaceKinds::Mountains); }, UnitPower},
         0);
  // Ancient power gives 3 on Mountains in Science: stored -2 is power 1.
  AddLow(out,
         {"PowerOnMountainsWithAncientPower", GM::Science, RK::Monsters,
          [](lGameState& t, int v) {
            PutUnit(t, 1, v, SurfaceKinds::Mountains);
            (*t.science->player->sciences)[1] = static_cast<int>(ScienceKinds::AncientPower);
          },
          UnitPower},
         -2);
  // A water race away from water has -1, and the placing clamp leaves it
  // at stored 1, power 0.
  AddLow(out,
         {"WaterRaceAwayFromWater", GM::Survival, RK::Atlants,
          [](lGameState& t, int v) {
            PutUnit(t, 1, v, SurfaceKinds::Ground);
            NoWaterAround(t);
          },
          UnitPower},
         1);
  AddLow(out,
         {"WaterRaceOnWater", GM::Survival, RK::Atlants,
          [](lGameState& t, int v) { PutUnit(t, 1, v, SurfaceKinds::Water); }, UnitPower},
         0);
  AddCountdown(
      out, "DerrickCountdown", GM::OilCapture, [](auto& t) -> auto& { return t.derricks->derricks; },
      [](const CellPlace& p) { return p.oilDerrick->stepsTillCapture; }, Settings::stepsTillOilCaptureMax);
  AddCountdown(
      out, "TownCountdown", GM::Towns, [](auto& t) -> auto& { return t.towns->towns; },
      [](const CellPlace& p) { return p.town->stepsTillCapture; }, Settings::stepsTillTownCaptureMax);
  AddCountdown(
      out, "AnomalyCountdown", GM::Science, [](auto& t) -> auto& { return t.science->anomalies->anomalies; },
      [](const CellPlace& p) { return p.anomaly->stepsTillCapture; }, Settings::stepsTillAnomalyCaptureMax);
  // One turn of two half-turns, each at most 30 cells of anomalies dropping
  // at 2 points and then taken whole (3 levels at 2), and a Science bonus.
  AddBoth(out,
          {"SciencePoints", GM::Science, RK::Humans, [](lGameState& t, int v) { t.science->player->counter = v; },
           [](World& w, const lGameState&) { return w.human().scienceCounter.curPoints; }},
          0, 2 * (30 * 2 * 4 + 3));
  // Norm: the human's target is 6 sciences.
  AddHigh(out,
          {"SciencesKnown", GM::Science, RK::Humans,
           [](lGameState& t, int v) {
             using S = ScienceKinds;
             const S learned[] = {S::Army2, S::Army3, S::Army4, S::Army5, S::LaserWeapon, S::Mountains, S::Ships};
             for (int i = 0; i < v; ++i) (*t.science->player->sciences)[i] = static_cast<int>(learned[i]);
           },
           [](World& w, const lGameState&) { return w.human().scienceCollection.GetCurSciencesCount(); }},
          6);
  out.push_back({"AScienceKnownTwice", GM::Science, RK::Humans,
                 [](lGameState& t, int v) { (*t.science->player->sciences)[1] = v; }, {},
                 [] { return static_cast<int>(ScienceKinds::Army2); }, Kept::NoBattle});
  // Heal gains 3 a draw, one draw a half-turn.
  AddBoth(out,
          {"HealAccumulator", GM::Survival, RK::Humans,
           [](lGameState& t, int v) { (*t.bonuses->bonusProbs)[static_cast<int>(BonusKinds::Heal)] = v; },
           [](World&, const lGameState&) {
             return BonusManager::Instance()->generationProcessor->curProbs.at(BonusKinds::Heal);
           }},
          0, 2 * 3);
  // A full counter of 11, then one opponent turn of 1 and 30 derricks.
  AddBoth(out,
          {"WaveEnergy", GM::Survival, RK::Humans,
           [](lGameState& t, int v) {
             t.aiWaveCounter->maxValue = 11;
             t.aiWaveCounter->curValue = v;
           },
           [](World&, const lGameState&) { return Waves().curValue; }},
          0, 11 + 31);
  // The survival tables: waves cost 3 to 11, bring 1 or 2 units of level 0 to 2.
  AddBoth(out,
          {"WaveCost", GM::Survival, RK::Humans,
           [](lGameState& t, int v) {
             t.aiWaveCounter->maxValue = v;
             t.aiWaveCounter->curValue = 0;
           },
           [](World&, const lGameState&) { return Waves().maxValue; }},
          0, 11);
  AddBoth(out,
          {"WaveUnits", GM::Survival, RK::Humans, [](lGameState& t, int v) { t.aiWaveCounter->count = v; },
           [](World&, const lGameState&) { return Waves().count; }},
          0, 2);
  AddBoth(out,
          {"WaveLevel", GM::Survival, RK::Humans, [](lGameState& t, int v) { t.aiWaveCounter->level = v; },
           [](World&, const lGameState&) { return Waves().level; }},
          0, 2);
  AddBoth(out,
          {"EvilState", GM::Survival, RK::Humans, [](lGameState& t, int v) { t.aiWaveCounter->evilState = v; },
           [](World&, const lGameState&) { return Waves().evilState; }},
          0, 4);
  return out;
}

bool IsBoardEmpty(World& world) {
  for (const Cell* c : world.grid().cellsList) {
    const CellPlace& p = c->place;
    if (p.HasUnit() || p.HasBonus() || p.HasOilDerrick() || p.HasTown() || p.HasAnomaly()) return false;
  }
  return world.human().units.units.empty() && world.opponent().units.units.empty();
}

class SavedNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SavedNumber, ComesBackAtItsLimitAndNotPastIt) {
  const NumberCase& c = GetParam();
  World world({.seed = 3, .recordFlow = false});
  world.StartBattle(c.mode, GameModeTypes::OneBattle, DifKinds::Norm, c.human,
                    c.human == RK::Robots ? RK::Humans : RK::Robots);
  CareerManager::Instance()->career = {2, 40, 12, {}};
  AchievManager::Instance()->winCounter.SetWin(RK::Aliens, 3);
  world.sounds.isSound = false;
  SaveManager::Instance()->Save();
  lGameState tree = RunTree();
  const int value = c.value();
  c.set(tree, value);
  WriteSave(tree);
  world.Restart(4);

  EXPECT_FALSE(world.sounds.isSound) << "the settings always come back";
  const PlayerCareer& career = CareerManager::Instance()->career;
  const bool careerKept = career.curRank == 2 && career.curMission == 12;
  EXPECT_EQ(careerKept, c.kept != Kept::NoCareer);
  EXPECT_EQ(AchievManager::Instance()->winCounter.wins.count(RK::Aliens) == 1, c.kept != Kept::NoWins);
  if (c.kept == Kept::NoBattle) {
    EXPECT_EQ(GameManager::Instance()->state, GameStates::NoGame);
    EXPECT_TRUE(IsBoardEmpty(world));
    return;
  }
  ASSERT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  if (c.kept == Kept::Battle) {
    EXPECT_EQ(c.read(world, tree), value);
  }

  BattleHarness harness(world);
  const BattleResult r = harness.Run({.mode = c.mode,
                                      .seed = 5,
                                      .maxTurns = GameManager::Instance()->turnsCounter.turn + kTurnsPlayed,
                                      .arrange = {},
                                      .startBattle = false});
  // The only failure allowed is a battle still running after its turns.
  if (r.failure.find(": no end after ") == std::string::npos) {
    EXPECT_EQ(r.failure, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, SavedNumber, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(SavedNumberBounds, LeaveRoomForTheNextStepAndPassAnyRealGame) {
  World world;
  // A win from the highest experience or wins, or a turn from the highest
  // turn, still fits in an int.
  EXPECT_LE(std::int64_t{SavedStateCheck::MostExperience()} + 300, std::numeric_limits<int>::max());
  EXPECT_LT(SavedStateCheck::MostWins(), std::numeric_limits<int>::max());
  EXPECT_LT(SavedStateCheck::MostTurns(), std::numeric_limits<int>::max());
  // A battle a minute for years, a turn a second for years.
  EXPECT_GT(SavedStateCheck::MostWins(), 365 * 24 * 60);
  EXPECT_GT(SavedStateCheck::MostTurns(), 365 * 24 * 60 * 60);
}

}  // namespace
