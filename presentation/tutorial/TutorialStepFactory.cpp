/*
 * Builds the steps into a vector whose index is the order of play.
 */
#include "presentation/tutorial/TutorialStepFactory.h"

#include "presentation/tutorial/TutorialSteps.h"

// Each number equals the step's index, so an insertion renumbers those after it. Order matters to
// the lessons too: Bonus and AttackForUpgrade look for a level 1 human unit and lay nothing out
// without one.
TutorialStepFactory::TutorialStepFactory() {
  steps.push_back(std::make_unique<TutorialStep_CreateUnit>(0));
  steps.push_back(std::make_unique<TutorialStep_Move>(1));
  steps.push_back(std::make_unique<TutorialStep_UnitInfo>(2));
  steps.push_back(std::make_unique<TutorialStep_SkipTurn>(3));
  steps.push_back(std::make_unique<TutorialStep_Merge>(4));
  steps.push_back(std::make_unique<TutorialStep_Attack>(5));
  steps.push_back(std::make_unique<TutorialStep_Heal>(6));
  steps.push_back(std::make_unique<TutorialStep_Bonus>(7));
  steps.push_back(std::make_unique<TutorialStep_AttackForUpgrade>(8));
  steps.push_back(std::make_unique<TutorialStep_GoToEnemyTerritory>(9));
  steps.push_back(std::make_unique<TutorialStep_DestroyEnemies>(10));
}

ITutorialStep* TutorialStepFactory::GetStep(int cur) const {
  // GetNextStep(-1) therefore gives step 0, and GetNextStep(10) gives null.
  if (cur < 0 || cur >= static_cast<int>(steps.size())) return nullptr;
  return steps[static_cast<std::size_t>(cur)].get();
}
