/*
 * Fills a wave counter from three tables indexed by evil state, and compares the two sides' summed
 * power for the estimators derived from this base. The start of a battle takes the same table path
 * as any other state, then tops the energy up.
 */
#include "ai/waves/I_AI_WaveGenerationEst.h"

#include <algorithm>

#include "core/flow/DifManager.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/units/UnitOilCaptureCommands.h"
#include "core/units/UnitOwnerCommands.h"

void I_AI_WaveGenerationEst::Estimate(AI_WaveCounter& counter) const {
  counter.maxValue = 5;
  counter.curValue = 0;
  counter.count = 1;
  counter.level = 0;
}

void I_AI_WaveGenerationEst::EstimateOnStart(AI_WaveCounter& counter) const {
  EstFromEvilState(counter, 0);
  // Has to follow the call above, which zeroes the gathered energy. With the default table the
  // counter starts at 11 of 11.
  counter.curValue = maxEnergyEvilStates[0];
}

int I_AI_WaveGenerationEst::GetEnergyPerTurnOil() const {
  return UnitOilCaptureCommands::GetCapturedDerricksCount(*UnitOwnerCommands::OpponentSide());
}

void I_AI_WaveGenerationEst::EstFromEvilState(AI_WaveCounter& counter, int evilState) const {
  // The clamped index keeps the table reads in range and is also what gets stored: asked for 6,
  // the counter holds state 4.
  const int s = ControlMaxEvil(evilState);
  counter.count = countEvilStates[s];
  counter.curValue = 0;
  counter.maxValue = maxEnergyEvilStates[s];
  counter.evilState = s;
  counter.level = levelEvilStates[s];
}

int I_AI_WaveGenerationEst::ControlMaxEvil(int evil) { return std::clamp(evil, 0, maxEvil); }

int I_AI_WaveGenerationEst::SumH() { return PlayerCommonCommands::GetSumPlayerEnergy(); }
int I_AI_WaveGenerationEst::SumA() { return PlayerCommonCommands::GetSumAIEnergy(); }

int I_AI_WaveGenerationEst::DifBonus() {
  switch (CommandsDif::Cur().kind) {
    case DifKinds::Easy: return -1;
    case DifKinds::Norm: return 0;
    case DifKinds::Hard: return 1;
  }
  return 0;
}

// The quarter truncates: against a human sum of 7 it is 1, so an opponent sum of 1 is not weak but
// 0 is.
int I_AI_WaveGenerationEst::Weak() { return SumA() < SumH() / 4 ? 1 : 0; }

int I_AI_WaveGenerationEst::Strength(bool early, const StrengthRule& rule) {
  const int sumH = SumH();
  const int sumA = SumA();
  // The later test divides by `rule.share`, so a rule must not leave it zero.
  const bool farStronger = early ? sumH >= rule.earlyMinH && sumA < rule.earlyMaxA
                                 : sumH >= rule.minH && sumA < sumH / rule.share;
  if (farStronger) return 2;
  // An opponent sum of 4 against 10 gives 1, while 5 against 10 gives 0.
  return sumA < sumH / 2 ? 1 : 0;
}
