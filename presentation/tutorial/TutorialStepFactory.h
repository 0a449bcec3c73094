// The tutorial's steps, built once in the order they are played.
#pragma once

#include <memory>
#include <vector>

#include "presentation/tutorial/ITutorialStep.h"

class TutorialStepFactory {
 public:
  std::vector<std::unique_ptr<ITutorialStep>> steps;

  TutorialStepFactory();
  bool HasNextStep(int cur) const { return cur < static_cast<int>(steps.size()) - 1; }
  // Null outside the list.
  ITutorialStep* GetStep(int cur) const;
  ITutorialStep* GetNextStep(int cur) const { return GetStep(cur + 1); }
};
