/*
 * Scores each possible action for a side that seeks anomalies, writing the result to
 * target.estimate. IsBusy is the common gate: most methods ask it first and give a busy unit kBusy
 * or kBusyMove, and only then weigh the target. Some branches write nothing, so the estimate a
 * target arrives with matters.
 */
#include "ai/estimators/AI_TargetEstimatorScience.h"

#include "core/board/Cell.h"
#include "core/units/Unit.h"

bool AI_TargetEstimatorScience::IsBusy(const AI_Target& target) {
  return Under(target).HasAnomaly() || HoldsUnfinishedTown(target) || HoldsUnfinishedDerrick(target);
}

void AI_TargetEstimatorScience::EstimateAttack(const Player&, AI_Target& target) {
  const CellPlace& at = target.targetCell->place;
  // A busy unit may still attack if it strikes from its own cell, since that does not take it off
  // the site.
  if (IsBusy(target) && !StrikesFromItsCell(A(target))) {
    target.estimate = kBusy;
  } else if (at.HasAnomaly()) {
    // Reach is not asked here: a defender on an anomaly at distance 3 scores 17 even when it takes
    // several turns to get there.
    target.estimate = 20 - target.distance;
  } else if (target.isReachablePerTurn && at.HasTown()) {
    target.estimate = P(A(target)) + 8;
  } else if (target.isReachablePerTurn) {
    target.estimate = SiteNearAttack(target);
  } else {
    target.estimate = DistantAttack(target, 2);
  }
}

void AI_TargetEstimatorScience::EstimateAnomalyCapture(const Player&, AI_Target& target) {
  // P(A) of 5 at a distance of 3 gives 17.
  target.estimate = IsBusy(target) ? kBusy : P(A(target)) - target.distance + 15;
}

void AI_TargetEstimatorScience::EstimateTownCapture(const Player& player, AI_Target& target) {
  const int gain = P(A(target)) - target.distance;
  const SiteOwner owner = TownOwner(player, target);
  const CellPlace& under = Under(target);
  if (IsBusy(target)) {
    // Tested before the ground under the unit, so a unit on a finished derrick or town still goes
    // for a town of the other side, though not for an unowned one.
    target.estimate = kBusy;
  } else if (owner == SiteOwner::Theirs) {
    target.estimate = gain + GetStartLevelCorrectionTownCapture() + 10;
  } else if (under.HasOilDerrick() || under.HasTown()) {
    target.estimate = kBusy;
  } else {
    target.estimate = owner == SiteOwner::Mine ? gain + 3 : gain + 8;
  }
}

void AI_TargetEstimatorScience::EstimateOilCapture(const Player& player, AI_Target& target) {
  const CellPlace& under = Under(target);
  const bool mine = DerrickOwner(player, target) == SiteOwner::Mine;
  if (under.HasOilDerrick()) {
    // From a derrick of its own, another within reach is worth no more than the skip.
    if (HoldsUnfinishedDerrick(target) || mine || !target.isReachablePerTurn) target.estimate = kBusy;
  } else if (under.HasTown() || under.HasAnomaly()) {
    target.estimate = kBusy;
  } else if (!mine) {
    target.estimate = P(A(target)) - target.distance + 7;
  }
}

void AI_TargetEstimatorScience::EstimateHeal(const Player&, AI_Target& target) {
  target.estimate = SiteHeal(target, IsBusy(target));
}

void AI_TargetEstimatorScience::EstimateMerge(const Player&, AI_Target& target) {
  target.estimate = SiteMerge(target, IsBusy(target), 10);
}

void AI_TargetEstimatorScience::EstimateGo(const Player&, AI_Target& target) {
  if (IsBusy(target)) target.estimate = kBusyMove;
}

void AI_TargetEstimatorScience::EstimateBonus(const Player& player, AI_Target& target) {
  if (IsBusy(target)) {
    target.estimate = kBusy;
    return;
  }
  const Unit& a = A(target);
  switch (target.targetCell->place.bonus) {
    // With PM 10, P 4 and a distance of 3 this gives 7; the same unit at full P would get 1.
    case BonusKinds::Heal: target.estimate = PM(a) - P(a) - target.distance + 4; break;
    case BonusKinds::NewUnit: target.estimate = 7; break;
    case BonusKinds::Upgrade: target.estimate = UpgradeBonus(player, target); break;
    case BonusKinds::Resources: target.estimate = 5; break;
    case BonusKinds::Science: target.estimate = P(a) - target.distance + 25; break;
    case BonusKinds::None: break;
  }
}
