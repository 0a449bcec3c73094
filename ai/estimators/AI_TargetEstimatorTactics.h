// The opponent of the Tactics mode: it fights and heals as the Survival one,
// but keeps its units apart rather than merging them, and wants bonuses.
#pragma once

#include "ai/estimators/AI_TargetEstimatorSurvive.h"

class AI_TargetEstimatorTactics : public AI_TargetEstimatorSurvive {
 public:
  void EstimateMerge(const Player& player, AI_Target& target) override;
  void EstimateBonus(const Player& player, AI_Target& target) override;
};
