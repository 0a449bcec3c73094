// The level wave generator each battle holds besides the opponent's wave
// counter. The game makes one per battle and saves its parameters, but never
// runs it: it places no unit.
#pragma once

#include <memory>
#include <vector>

#include "core/modes/ModeEnums.h"

class ILevelWaveGenerator {
 public:
  virtual ~ILevelWaveGenerator() = default;
  // What the level record saves: always nothing.
  std::vector<float> GetParsForSave() const { return {}; }
  // Takes saved parameters on restore, and ignores them.
  void Setup(const std::vector<float>& /*pars*/) {}
};

class WaveGeneratorSurvive final : public ILevelWaveGenerator {};
class WaveGeneratorTutorial final : public ILevelWaveGenerator {};
class WaveGeneratorOilCapture final : public ILevelWaveGenerator {};
class WaveGeneratorTactics final : public ILevelWaveGenerator {};
class WaveGeneratorTowns final : public ILevelWaveGenerator {};
class WaveGeneratorScience final : public ILevelWaveGenerator {};

namespace WaveFactory {
// Null for a value outside the enum.
std::unique_ptr<ILevelWaveGenerator> GetLevelWaveGenerator(WaveKinds wave);
}  // namespace WaveFactory
