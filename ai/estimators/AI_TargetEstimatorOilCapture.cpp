/*
 * Scores each possible action by writing target.estimate, judging the derrick under the acting
 * unit first and the target second. The branches are ordered: the cases that tie a unit to its
 * derrick are tested before those that reward a target, so moving one changes the scores.
 */
#include "ai/estimators/AI_TargetEstimatorOilCapture.h"

#include "core/board/Cell.h"
#include "core/units/Unit.h"

void AI_TargetEstimatorOilCapture::EstimateAttack(const Player&, AI_Target& target) {
  const bool onDerrick = Under(target).HasOilDerrick();
  const bool reachable = target.isReachablePerTurn;
  // A unit that strikes from its own cell passes this test, but on a derrick it is still held back
  // from targets out of reach by the next one.
  if (HoldsUnfinishedDerrick(target) && !StrikesFromItsCell(A(target))) {
    target.estimate = kBusy;
  } else if (onDerrick && !reachable) {
    target.estimate = kBusy;
  } else if (reachable && target.targetCell->place.HasOilDerrick()) {
    target.estimate = P(A(target)) + 12;
  } else if (reachable) {
    target.estimate = NearAttack(target, HomeDefence(target));
  } else {
    target.estimate = DistantAttack(target, HomeDefence(target));
  }
}

void AI_TargetEstimatorOilCapture::EstimateOilCapture(const Player& player, AI_Target& target) {
  // With P(A) of 6 and a distance of 4 the gain is 2: 22 for a unit off any derrick, 17 from a
  // finished one.
  const int gain = P(A(target)) - target.distance;
  if (!Under(target).HasOilDerrick()) {
    target.estimate = gain + 20;
  } else if (HoldsUnfinishedDerrick(target)) {
    target.estimate = kBusy;
  } else if (DerrickOwner(player, target) != SiteOwner::Mine && target.isReachablePerTurn) {
    target.estimate = gain + 15;
  } else {
    target.estimate = kBusy;
  }
}

void AI_TargetEstimatorOilCapture::EstimateHeal(const Player&, AI_Target& target) {
  target.estimate = SiteHeal(target, Under(target).HasOilDerrick());
}

void AI_TargetEstimatorOilCapture::EstimateMerge(const Player&, AI_Target& target) {
  target.estimate = SiteMerge(target, Under(target).HasOilDerrick(), 15);
}

void AI_TargetEstimatorOilCapture::EstimateGo(const Player&, AI_Target& target) {
  // Off a derrick the estimate keeps the value it came with.
  if (Under(target).HasOilDerrick()) target.estimate = kBusyMove;
}

void AI_TargetEstimatorOilCapture::EstimateBonus(const Player& player, AI_Target& target) {
  target.estimate = Under(target).HasOilDerrick() ? kBusy : SiteModeBonus(player, target);
}
