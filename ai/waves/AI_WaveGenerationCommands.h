// The opponent's waves of reinforcements: whether this turn brings one, the
// wave itself, and the wave energy gathered on the turns between.
#pragma once

#include <functional>

class I_AI_WaveGenerationEst;

namespace AI_WaveGenerationCommands {

// The mode has waves, the top row has room, and the counter is full; asked
// in this order.
bool IsAvNewWave();
bool IsAvNewUnitsInGameMode();
bool IsPlaceForNewUnits();
bool IsEnergyForNewUnits();
// The current mode's wave estimator.
I_AI_WaveGenerationEst& GetWaveGenEst();
// The whole of an opponent turn: the wave's units come in, the counter is
// emptied and estimated afresh, and `afterAction` runs 1.0 s later.
void GenerateWave(std::function<void()> afterAction);
// A turn without a wave gathers its wave energy.
void CalcEnergy();
// Fills the counter, so that the next turn can bring a wave.
void FinishEnergy();

}  // namespace AI_WaveGenerationCommands
