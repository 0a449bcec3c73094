// One scorer per kind of opponent, shared by every battle.
#pragma once

#include <memory>

#include "ai/estimators/I_AI_TargetEstimator.h"
#include "core/modes/ModeEnums.h"

class AI_TargetEstimatorsFactory {
 public:
  AI_TargetEstimatorsFactory();

  std::unique_ptr<I_AI_TargetEstimator> survive;
  std::unique_ptr<I_AI_TargetEstimator> oilCapture;
  std::unique_ptr<I_AI_TargetEstimator> tutorial;
  std::unique_ptr<I_AI_TargetEstimator> tactics;
  std::unique_ptr<I_AI_TargetEstimator> people;
  std::unique_ptr<I_AI_TargetEstimator> science;

  // Survival for None and any value outside the enum.
  I_AI_TargetEstimator& GetEstimator(AI_Types aiType) const;
};
