/*
 * Scores each possible action by writing target.estimate, weighing the site under the acting unit
 * against the one at the target. IsBusy is tested first throughout, so a unit still taking a site
 * is held there before any gain is counted. Once the site is finished, what lies underfoot still
 * matters, because leaving it for another must pay.
 */
#include "ai/estimators/AI_TargetEstimatorTowns.h"

#include "core/board/Cell.h"
#include "core/units/Unit.h"

bool AI_TargetEstimatorTowns::IsBusy(const AI_Target& target) {
  return HoldsUnfinishedDerrick(target) || HoldsUnfinishedTown(target);
}

void AI_TargetEstimatorTowns::EstimateAttack(const Player&, AI_Target& target) {
  // Being busy does not stop a unit that strikes from its own cell, as it stays on the site.
  if (IsBusy(target) && !StrikesFromItsCell(A(target))) {
    target.estimate = kBusy;
  } else if (target.targetCell->place.HasTown()) {
    // This comes before the reach tests, so a defender in a town at distance 4 scores 16 whether
    // or not it can be reached now.
    target.estimate = 20 - target.distance;
  } else if (target.isReachablePerTurn) {
    target.estimate = SiteNearAttack(target);
  } else {
    target.estimate = DistantAttack(target, 2);
  }
}

void AI_TargetEstimatorTowns::EstimateTownCapture(const Player& player, AI_Target& target) {
  const int gain = P(A(target)) - target.distance;
  const SiteOwner owner = TownOwner(player, target);
  const CellPlace& under = Under(target);
  if (IsBusy(target)) {
    target.estimate = kBusy;
  } else if (under.HasOilDerrick()) {
    // From a derrick, unowned and enemy towns score alike, without the start-level correction:
    // P(A) of 6 at a distance of 2 gives 19.
    target.estimate = owner == SiteOwner::Mine ? kBusy : gain + 15;
  } else {
    // From a town, another town of its own side is not worth the walk; from
    // plain ground it is, a little.
    switch (owner) {
      case SiteOwner::Mine: target.estimate = under.HasTown() ? kBusy : gain + 3; break;
      case SiteOwner::Theirs: target.estimate = gain + GetStartLevelCorrectionTownCapture() + 15; break;
      case SiteOwner::None: target.estimate = gain + 15; break;
    }
  }
}

void AI_TargetEstimatorTowns::EstimateOilCapture(const Player& player, AI_Target& target) {
  const int gain = P(A(target)) - target.distance;
  const bool notMine = DerrickOwner(player, target) != SiteOwner::Mine;
  const CellPlace& under = Under(target);
  if (IsBusy(target)) {
    target.estimate = kBusy;
  } else if (under.HasOilDerrick()) {
    target.estimate = notMine && target.isReachablePerTurn ? gain + 4 : kBusy;
  } else if (under.HasTown()) {
    // The gain can fall below zero, which is why the sum goes through AtLeastThree: P(A) of 2 at a
    // distance of 9 makes gain + 4 equal to -3.
    target.estimate = notMine && target.isReachablePerTurn ? AtLeastThree(gain + 4) : kBusy;
  } else if (notMine) {
    target.estimate = AtLeastThree(gain + 5);
  }
}

void AI_TargetEstimatorTowns::EstimateHeal(const Player&, AI_Target& target) {
  target.estimate = SiteHeal(target, IsBusy(target));
}

void AI_TargetEstimatorTowns::EstimateMerge(const Player&, AI_Target& target) {
  target.estimate = SiteMerge(target, IsBusy(target), 15);
}

void AI_TargetEstimatorTowns::EstimateGo(const Player&, AI_Target& target) {
  if (IsBusy(target)) target.estimate = kBusyMove;
}

void AI_TargetEstimatorTowns::EstimateBonus(const Player& player, AI_Target& target) {
  target.estimate = IsBusy(target) ? kBusy : SiteModeBonus(player, target);
}
