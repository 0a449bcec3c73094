// The opponent of the towns mode: a unit taking a town or a derrick stays
// there, towns are worth taking (the human's first ones only later), and
// attacks on units in towns pay well. A plain move is worth no more than the
// skip.
#pragma once

#include "ai/estimators/I_AI_TargetEstimator.h"

class AI_TargetEstimatorTowns : public I_AI_TargetEstimator {
 public:
  void EstimateAttack(const Player& player, AI_Target& target) override;
  void EstimateHeal(const Player& player, AI_Target& target) override;
  void EstimateTownCapture(const Player& player, AI_Target& target) override;
  void EstimateGo(const Player& player, AI_Target& target) override;
  void EstimateMerge(const Player& player, AI_Target& target) override;
  void EstimateNewUnit(const Player&, AI_Target& target) override { target.estimate = 8; }
  void EstimateBonus(const Player& player, AI_Target& target) override;
  void EstimateSkipTurn(const Player&, AI_Target& target) override { target.estimate = 0; }
  void EstimateOilCapture(const Player& player, AI_Target& target) override;

 private:
  // The acting unit is still taking the site it stands on.
  static bool IsBusy(const AI_Target& target);
};
