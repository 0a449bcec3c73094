/*
 * Turns a mode's strategy value into a builder and runs it once, remembering the strategy for the
 * saved level.
 */
#include "core/modes/LevelFactory.h"

#include "core/modes/LevelBuilders.h"
#include "core/modes/SiteLevelBuilders.h"

void LevelFactory::Generate(LevelBuildStrategy strategy) {
  buildStrategy = strategy;
  // The builder is a temporary, destroyed when this statement ends; what it made lives on in the
  // shared grid, so builders need keep no state.
  GetBuilder(strategy)->Generate();
}

std::unique_ptr<IlevelBuilder> LevelFactory::GetBuilder(LevelBuildStrategy strategy) {
  switch (strategy) {
    case LevelBuildStrategy::Tutorial: return std::make_unique<LevelBuilderTutorial>();
    case LevelBuildStrategy::OilCapture: return std::make_unique<LevelBuilderOilCapture>();
    case LevelBuildStrategy::Tactics: return std::make_unique<LevelBuilderTactics>();
    case LevelBuildStrategy::Towns: return std::make_unique<LevelBuilderTowns>();
    case LevelBuildStrategy::Science: return std::make_unique<LevelBuilderScience>();
    default: return std::make_unique<LevelBuilderSurvive>();
  }
}
