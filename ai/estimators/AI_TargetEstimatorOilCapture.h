// The opponent of the oil-capture mode: a unit on a derrick stays there,
// derricks are worth taking, and attacks on units on derricks pay well. A
// plain move is worth no more than the skip.
#pragma once

#include "ai/estimators/I_AI_TargetEstimator.h"

class AI_TargetEstimatorOilCapture : public I_AI_TargetEstimator {
 public:
  void EstimateAttack(const Player& player, AI_Target& target) override;
  void EstimateHeal(const Player& player, AI_Target& target) override;
  void EstimateGo(const Player& player, AI_Target& target) override;
  void EstimateMerge(const Player& player, AI_Target& target) override;
  void EstimateNewUnit(const Player&, AI_Target& target) override { target.estimate = 8; }
  void EstimateBonus(const Player& player, AI_Target& target) override;
  void EstimateSkipTurn(const Player&, AI_Target& target) override { target.estimate = 0; }
  void EstimateOilCapture(const Player& player, AI_Target& target) override;
};
