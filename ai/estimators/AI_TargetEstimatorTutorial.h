// The opponent of the tutorial: it attacks and guards its home rows, and
// takes whatever else comes.
#pragma once

#include "ai/estimators/I_AI_TargetEstimator.h"

class AI_TargetEstimatorTutorial : public I_AI_TargetEstimator {
 public:
  void EstimateAttack(const Player& player, AI_Target& target) override;
  void EstimateHeal(const Player&, AI_Target& target) override;
  void EstimateMerge(const Player&, AI_Target& target) override { target.estimate = Level(A(target)) + 8; }
  void EstimateNewUnit(const Player&, AI_Target& target) override { target.estimate = 8; }
  void EstimateBonus(const Player& player, AI_Target& target) override;
  void EstimateSkipTurn(const Player&, AI_Target& target) override { target.estimate = 0; }
};
