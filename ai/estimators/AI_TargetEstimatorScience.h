// The opponent of the science mode: a unit on any site it is taking stays
// there, anomalies and attacks on units standing on them are worth the most,
// and a science bonus above every other bonus. A plain move is worth no more
// than the skip.
#pragma once

#include "ai/estimators/I_AI_TargetEstimator.h"

class AI_TargetEstimatorScience : public I_AI_TargetEstimator {
 public:
  void EstimateAttack(const Player& player, AI_Target& target) override;
  void EstimateHeal(const Player& player, AI_Target& target) override;
  void EstimateTownCapture(const Player& player, AI_Target& target) override;
  void EstimateAnomalyCapture(const Player& player, AI_Target& target) override;
  void EstimateGo(const Player& player, AI_Target& target) override;
  void EstimateMerge(const Player& player, AI_Target& target) override;
  void EstimateNewUnit(const Player&, AI_Target& target) override { target.estimate = 8; }
  void EstimateBonus(const Player& player, AI_Target& target) override;
  void EstimateSkipTurn(const Player&, AI_Target& target) override { target.estimate = 0; }
  void EstimateOilCapture(const Player& player, AI_Target& target) override;

 private:
  // An anomaly is never done with: a unit on one is always taking it.
  static bool IsBusy(const AI_Target& target);
};
