#include "core/modes/LevelFactory.h"

#include "core/modes/LevelBuilders.h"

void LevelFactory::Generate(LevelBuildStrategy strategy) {
  buildStrategy = strategy;
  GetBuilder(strategy)->Generate();
}

std::unique_ptr<IlevelBuilder> LevelFactory::GetBuilder(LevelBuildStrategy strategy) {
  switch (strategy) {
    case LevelBuildStrategy::Tutorial: return std::make_unique<LevelBuilderTutorial>();
    case LevelBuildStrategy::Tactics: return std::make_unique<LevelBuilderTactics>();
    // The boards with sites (OilCapture, Towns, Science) have no builder yet.
    default: return std::make_unique<LevelBuilderSurvive>();
  }
}
