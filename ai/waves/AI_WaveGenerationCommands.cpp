/*
 * Spends and refills the wave counter held by the AIManager, with the mode's estimator supplying
 * the income and the next wave's terms. A turn with a wave uses the counter's count and level,
 * then resets it; CalcEnergy adds to curValue until it reaches maxValue, and FinishEnergy jumps
 * straight there. Changes made to the counter here are followed by an UPDATE_ENEMY_COUNTER
 * broadcast.
 */
#include "ai/waves/AI_WaveGenerationCommands.h"

#include <stdexcept>
#include <utility>

#include "ai/targets/AIManager.h"
#include "ai/waves/AI_WaveGenerationProcessor.h"
#include "ai/waves/I_AI_WaveGenerationEst.h"
#include "core/flow/EventsCheckManager.h"
#include "core/flow/GameModeManager.h"
#include "core/messages/MessageKinds.h"
#include "engine/Engine.h"
#include "engine/Math.h"

namespace AI_WaveGenerationCommands {

namespace {

constexpr float kWaveFinishDelay = 1.0f;

AI_WaveCounter& Counter() { return *AIManager::Instance()->waveCounter; }

}  // namespace

bool IsAvNewWave() { return IsAvNewUnitsInGameMode() && IsPlaceForNewUnits() && IsEnergyForNewUnits(); }

bool IsAvNewUnitsInGameMode() { return GetWaveGenEst().IsAvNewUnits(); }

bool IsPlaceForNewUnits() { return AI_WaveGenerationProcessor::HasFreeCellForNewUnit(); }

bool IsEnergyForNewUnits() { return Counter().curValue >= Counter().maxValue; }

I_AI_WaveGenerationEst& GetWaveGenEst() {
  I_AI_WaveGenerationEst* est = GameModeManager::Instance()->GetCurGameMode().waveEstimator;
  if (!est) throw std::logic_error("the mode's wave estimator is not installed");
  return *est;
}

void GenerateWave(std::function<void()> afterAction) {
  AI_WaveCounter& counter = Counter();
  // The units come first because Estimate may overwrite the count and level that this wave is
  // built from.
  AI_WaveGenerationProcessor::GenerateWave(counter);
  counter.curValue = 0;
  GetWaveGenEst().Estimate(counter);
  engine::bus().Broadcast(MessageKinds::UPDATE_ENEMY_COUNTER);
  DifActionFinishCor::FinishAction(std::move(afterAction), kWaveFinishDelay);
}

void CalcEnergy() {
  if (!IsAvNewUnitsInGameMode()) return;
  // The sum is not cut to maxValue: 10 of 11 plus 2 gives 12, which still passes the >= test.
  Counter().curValue = engine::SaturatingAdd(Counter().curValue, GetWaveGenEst().GetEnergyPerTurn());
  engine::bus().Broadcast(MessageKinds::UPDATE_ENEMY_COUNTER);
}

void FinishEnergy() {
  if (!IsAvNewUnitsInGameMode()) return;
  Counter().curValue = Counter().maxValue;
  engine::bus().Broadcast(MessageKinds::UPDATE_ENEMY_COUNTER);
}

}  // namespace AI_WaveGenerationCommands
