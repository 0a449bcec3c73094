/*
 * Scores attacks, heals and bonuses with simple sums written to target.estimate; distance is not
 * subtracted in any formula here.
 */
#include "ai/estimators/AI_TargetEstimatorTutorial.h"

#include "core/board/Cell.h"
#include "core/units/Unit.h"

void AI_TargetEstimatorTutorial::EstimateAttack(const Player&, AI_Target& target) {
  const int h = HomeDefence(target);
  if (!target.isReachablePerTurn) {
    target.estimate = DistantAttack(target, h);
  } else if (Level(V(target)) == Settings::maxLevel) {
    target.estimate = P(A(target)) + 20;
  } else {
    target.estimate = NearAttack(target, h);
  }
}

void AI_TargetEstimatorTutorial::EstimateHeal(const Player&, AI_Target& target) {
  const Unit& v = V(target);
  // A patient with PM 10 and P 4 scores 10, near or far.
  target.estimate = PM(v) - P(v) + 4;
}

void AI_TargetEstimatorTutorial::EstimateBonus(const Player&, AI_Target& target) {
  const Unit& a = A(target);
  switch (target.targetCell->place.bonus) {
    case BonusKinds::Heal: target.estimate = PM(a) - P(a) + 4; break;
    case BonusKinds::NewUnit: target.estimate = 7; break;
    case BonusKinds::Upgrade:
      // At maxLevel there is nothing to raise, and the estimate stays as it came.
      if (Level(a) < Settings::maxLevel) target.estimate = 9;
      break;
    case BonusKinds::Resources: target.estimate = 5; break;
    case BonusKinds::Science:
    case BonusKinds::None: break;
  }
}
