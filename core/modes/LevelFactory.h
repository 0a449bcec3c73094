// Builds the board of a new battle with the builder of the mode's strategy.
#pragma once

#include <memory>

#include "core/modes/IlevelBuilder.h"
#include "core/modes/ModeEnums.h"

class LevelFactory {
 public:
  // The strategy of the current board; saved with the level.
  LevelBuildStrategy buildStrategy = LevelBuildStrategy::Survival;

  void Generate(LevelBuildStrategy strategy);
  // A new builder; any value outside the enum gets Survival's.
  static std::unique_ptr<IlevelBuilder> GetBuilder(LevelBuildStrategy strategy);
};
