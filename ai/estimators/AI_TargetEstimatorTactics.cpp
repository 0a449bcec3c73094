/*
 * Replaces the merge and bonus scores of the Survival estimator and inherits the rest. Merges
 * depend on level and wounds alone, with no count of units or bases.
 */
#include "ai/estimators/AI_TargetEstimatorTactics.h"

#include "core/board/Cell.h"
#include "core/units/Unit.h"

namespace {

bool IsHurtByMoreThanOne(const Unit& u) { return u.power.IsHurted() && u.power.HurtSum() > 1; }

}  // namespace

void AI_TargetEstimatorTactics::EstimateMerge(const Player&, AI_Target& target) {
  const int level = Level(A(target));
  if (level >= Settings::maxLevel - 1) {
    target.estimate = -20;
  } else if (level != 2) {
    // Level 1 gives 9. Level 2 is the exception: it merges only when either unit is hurt by more
    // than one.
    target.estimate = level + 8;
  } else {
    target.estimate = IsHurtByMoreThanOne(A(target)) || IsHurtByMoreThanOne(V(target)) ? 10 : -20;
  }
}

void AI_TargetEstimatorTactics::EstimateBonus(const Player&, AI_Target& target) {
  const Unit& a = A(target);
  switch (target.targetCell->place.bonus) {
    case BonusKinds::Heal:
      // With PM 10 and P 7 this gives 18 within reach and 7 beyond it; an unhurt unit gets 4
      // either way.
      target.estimate = P(a) < PM(a) && target.isReachablePerTurn ? PM(a) - P(a) + 15 : PM(a) - P(a) + 4;
      break;
    case BonusKinds::NewUnit: target.estimate = 40; break;
    case BonusKinds::Upgrade: {
      const int level = Level(a);
      // The step from maxLevel - 1 is open to a MovingBase only.
      const bool raises = level < Settings::maxLevel - 1 ||
                          (level == Settings::maxLevel - 1 && a.props.Perk() == RacePerks::MovingBase);
      target.estimate = raises ? 40 : -20;
      break;
    }
    case BonusKinds::Resources: target.estimate = 5; break;
    case BonusKinds::Science:
    case BonusKinds::None: break;
  }
}
