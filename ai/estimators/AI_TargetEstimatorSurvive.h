// The opponent of the Survival mode (and of any mode without its own):
// fights for damage, heals the weak, merges and raises bases while it can.
#pragma once

#include "ai/estimators/I_AI_TargetEstimator.h"

class AI_TargetEstimatorSurvive : public I_AI_TargetEstimator {
 public:
  void EstimateAttack(const Player& player, AI_Target& target) override;
  void EstimateHeal(const Player& player, AI_Target& target) override;
  void EstimateMerge(const Player& player, AI_Target& target) override;
  void EstimateNewUnit(const Player&, AI_Target& target) override { target.estimate = 8; }
  void EstimateBonus(const Player& player, AI_Target& target) override;
  void EstimateSkipTurn(const Player&, AI_Target& target) override { target.estimate = 0; }

  // Whether the acting unit's race may still raise a base.
  static bool IsAvNewBases(const Player& player, const AI_Target& target);
  static bool IsAvMergeByCount(const Player& player, const Unit& u1, const Unit& u2);

 protected:
  // A heal for `patient`, worth more for a weak one within reach.
  static int HealScore(const Unit& patient, bool reachable);
};
