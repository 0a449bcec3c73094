/*
 * Maps a mode's wave value to a new generator object, owned by the caller.
 */
#include "core/modes/LevelWaveGenerator.h"

namespace WaveFactory {

std::unique_ptr<ILevelWaveGenerator> GetLevelWaveGenerator(WaveKinds wave) {
  switch (wave) {
    case WaveKinds::Survival: return std::make_unique<WaveGeneratorSurvive>();
    case WaveKinds::Tutorial: return std::make_unique<WaveGeneratorTutorial>();
    case WaveKinds::OilCapture: return std::make_unique<WaveGeneratorOilCapture>();
    case WaveKinds::Tactics: return std::make_unique<WaveGeneratorTactics>();
    case WaveKinds::Towns: return std::make_unique<WaveGeneratorTowns>();
    case WaveKinds::Science: return std::make_unique<WaveGeneratorScience>();
  }
  // There is no default case, so a compiler can warn when a new WaveKinds member is not handled
  // above.
  return nullptr;
}

}  // namespace WaveFactory
