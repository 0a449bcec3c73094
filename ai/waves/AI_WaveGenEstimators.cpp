/*
 * Rates the state of the battle for each mode with waves and passes the sum of its terms to
 * EstFromEvilState together with the counter. One term measures progress toward the mode's goal,
 * another the balance of power, and all but the towns mode add one for the difficulty. Everything
 * is read live from the two sides, so both must exist before an estimate.
 */
#include "ai/waves/AI_WaveGenEstimators.h"

#include "core/flow/DifManager.h"
#include "core/players/Player.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitTownCaptureCommands.h"

namespace {

const Player& Human() { return *UnitOwnerCommands::HumanSide(); }
const Player& Opponent() { return *UnitOwnerCommands::OpponentSide(); }

}  // namespace

// ---- survival ----

void AI_WaveGenEst_Survival::Estimate(AI_WaveCounter& counter) const {
  EstFromEvilState(counter, GetEvilFromPlayerWin() + GetEvilFromPlayerPower() + GetDifBonus());
}

int AI_WaveGenEst_Survival::GetEvilFromPlayerWin() {
  const int kills = Human().enemiesCounter.killedEnemiesCount;
  // The steps run from the highest down, so the first match wins: 10 kills give 3, not 2.
  if (kills >= 16) return 4;
  if (kills >= 10) return 3;
  if (kills >= 6) return 2;
  if (kills >= 3) return 1;
  return 0;
}

// On Easy, 7 kills count 2 - 1 = 1 before the power term is added.
int AI_WaveGenEst_Survival::GetDifBonus() { return CommandsDif::Cur().kind == DifKinds::Easy ? -1 : 0; }

// ---- oil capture ----

void AI_WaveGenEst_OilCapture::Estimate(AI_WaveCounter& counter) const {
  EstFromEvilState(counter, GetEvilFromPlayerWin() + DifBonus() + GetEvilFromPlayerPower());
}

int AI_WaveGenEst_OilCapture::GetEvilFromPlayerWin() {
  const int derricks = UnitOilCaptureCommands::GetCapturedDerricksCount(Human());
  if (derricks >= 3) return 2;
  if (derricks == 2) return 1;
  return 0;
}

// ---- towns ----

void AI_WaveGenEst_Towns::Estimate(AI_WaveCounter& counter) const {
  EstFromEvilState(counter, GetEvilFromPlayerWin() + GetEvilFromPlayerPower());
}

int AI_WaveGenEst_Towns::GetEvilFromPlayerWin() {
  const int people = UnitTownCaptureCommands::GetPopulation(Human());
  if (people >= 17) return 3;
  if (people >= 10) return 2;
  if (people >= 5) return 1;
  return 0;
}

int AI_WaveGenEst_Towns::GetEvilFromPlayerPower() {
  const int people = UnitTownCaptureCommands::GetPopulation(Human());
  // The flag covers a population of 2 to 7, so at 5 to 7 it holds while the goal term above is
  // already 1.
  return Strength(people >= 2 && people <= 7, {.earlyMinH = 11, .earlyMaxA = 4, .minH = 13, .share = 3});
}

// ---- science ----

void AI_WaveGenEst_Science::Estimate(AI_WaveCounter& counter) const {
  EstFromEvilState(counter, GetEvilFromPlayerWin() + DifBonus() + GetEvilFromPlayerPower());
}

int AI_WaveGenEst_Science::GetEvilFromPlayerWin() {
  const int s = Opponent().scienceCollection.GetCurSciencesCount();
  if (s >= 6) return 2;
  if (s >= 4) return 1;
  return 0;
}

int AI_WaveGenEst_Science::GetEvilFromPlayerPower() {
  const int s = Opponent().scienceCollection.GetCurSciencesCount();
  // The flag ends at 4 sciences, just where the goal term rises from 0 to 1, so the two never
  // apply together.
  return Strength(s == 2 || s == 3, {.earlyMinH = 8, .earlyMaxA = 2, .minH = 16, .share = 4});
}
