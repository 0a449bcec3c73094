/*
 * Dispatches each listed target to the scoring operation of its kind and supplies the formulas the
 * modes' scorers build on. The operations are virtual: a mode overrides those it cares about, and
 * the rest leave the listing's score alone, except the plain move, which has a default here. The
 * helpers read the live board through the target, so the acting unit must stand on a cell, and V
 * needs a unit on the target cell.
 */
#include "ai/estimators/I_AI_TargetEstimator.h"

#include "core/board/Cell.h"
#include "core/flow/GameManager.h"
#include "core/players/Player.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/units/Unit.h"
#include "core/units/UnitOwnerCommands.h"
#include "core/units/UnitTownCaptureCommands.h"

void I_AI_TargetEstimator::Estimate(const Player& player, const std::vector<AI_Target*>& targets) {
  for (AI_Target* t : targets) {
    switch (t->kind) {
      case AI_TargetKinds::Attack: EstimateAttack(player, *t); break;
      case AI_TargetKinds::Heal: EstimateHeal(player, *t); break;
      case AI_TargetKinds::Merge: EstimateMerge(player, *t); break;
      case AI_TargetKinds::Go: EstimateGo(player, *t); break;
      case AI_TargetKinds::NewUnit: EstimateNewUnit(player, *t); break;
      case AI_TargetKinds::Bonus: EstimateBonus(player, *t); break;
      // A skip carries neither unit nor cell, so its scorer must not call A, V or Under.
      case AI_TargetKinds::SkipTurn: EstimateSkipTurn(player, *t); break;
      case AI_TargetKinds::OilCapture: EstimateOilCapture(player, *t); break;
      case AI_TargetKinds::TownCapture: EstimateTownCapture(player, *t); break;
      case AI_TargetKinds::AnomalyCapture: EstimateAnomalyCapture(player, *t); break;
    }
  }
}

void I_AI_TargetEstimator::EstimateGo(const Player&, AI_Target& target) {
  // Where a skip scores 0, a free cell beats standing still and an occupied one loses to it.
  target.estimate = target.targetCell->place.HasUnit() ? -5 : 1;
}

const Unit& I_AI_TargetEstimator::V(const AI_Target& t) { return *t.targetCell->place.unit; }
int I_AI_TargetEstimator::P(const Unit& u) { return u.power.Power(); }
int I_AI_TargetEstimator::PM(const Unit& u) { return u.power.PowerMax(); }
int I_AI_TargetEstimator::Level(const Unit& u) { return u.props.Level(); }
int I_AI_TargetEstimator::Y(const Unit& u) { return u.place.cell->y(); }

int I_AI_TargetEstimator::HomeDefence(const AI_Target& t) {
  const int sumH = PlayerCommonCommands::GetSumPlayerEnergy();
  const int sumA = PlayerCommonCommands::GetSumAIEnergy();
  constexpr int home = Settings::gridY - 3;
  // With an opponent's sum of 10, a human sum of 11 gives 4 < 5, which is behind; a human sum of
  // 10 gives 5 < 5, which is not.
  const bool behind = sumA - sumH + 5 < sumA / 2;
  return behind && Y(A(t)) >= home && Y(V(t)) < home ? -10 : 2;
}

int I_AI_TargetEstimator::NearAttack(const AI_Target& t, int homeDefence) {
  const Unit& v = V(t);
  // Each point the victim has lost adds three, two as loss and one as power gone: attacker 4,
  // victim 3 of 5 and a home term of 2 give 8 + 2 + 4 - 3 + 10 = 21; a victim at 4 of 5 gives 18.
  return 2 * P(A(t)) + homeDefence + 2 * (PM(v) - P(v)) - P(v) + 10;
}

int I_AI_TargetEstimator::DistantAttack(const AI_Target& t, int homeDefence) {
  const Unit& a = A(t);
  if (a.props.Speed() <= 0) return 0;
  const int f = P(a) + PM(a) - P(V(t)) - t.distance + homeDefence;
  // Attacker 3 of 5, victim 6, distance 4 and a home term of 2 give 0, raised to 3; with a term of
  // -10 the sum is -12 and stays negative.
  return f <= 0 && homeDefence > 0 ? 3 : f;
}

const CellPlace& I_AI_TargetEstimator::Under(const AI_Target& t) { return A(t).place.cell->place; }

bool I_AI_TargetEstimator::HoldsUnfinishedDerrick(const AI_Target& t) {
  const CellPlace& under = Under(t);
  // The presence test comes first because oilDerrick is followed only when there is one; once
  // captured, the derrick no longer holds the unit.
  return under.HasOilDerrick() && !under.oilDerrick->isCaptured;
}

bool I_AI_TargetEstimator::HoldsUnfinishedTown(const AI_Target& t) {
  const CellPlace& under = Under(t);
  return under.HasTown() && !under.town->isCaptured;
}

bool I_AI_TargetEstimator::StrikesFromItsCell(const Unit& u) {
  return u.props.Type() == UnitType::Planes || u.props.Type() == UnitType::Distance;
}

I_AI_TargetEstimator::SiteOwner I_AI_TargetEstimator::OwnerSeenBy(const Player& player, const Player* owner) {
  if (!owner) return SiteOwner::None;
  // Sides are compared by address, so `player` must be the very object the site's owner points to.
  return owner == &player ? SiteOwner::Mine : SiteOwner::Theirs;
}

I_AI_TargetEstimator::SiteOwner I_AI_TargetEstimator::DerrickOwner(const Player& player, const AI_Target& t) {
  return OwnerSeenBy(player, t.targetCell->place.oilDerrick->owner);
}

I_AI_TargetEstimator::SiteOwner I_AI_TargetEstimator::TownOwner(const Player& player, const AI_Target& t) {
  return OwnerSeenBy(player, t.targetCell->place.town->owner);
}

int I_AI_TargetEstimator::SiteNearAttack(const AI_Target& t) {
  const Unit& v = V(t);
  return 2 * P(A(t)) + 3 * (PM(v) - P(v)) - P(v) - t.distance + 12;
}

int I_AI_TargetEstimator::GetStartLevelCorrectionTownCapture() {
  const bool grown = UnitTownCaptureCommands::GetPopulation(*UnitOwnerCommands::HumanSide()) > 4;
  const bool strong = PlayerCommonCommands::GetSumPlayerEnergy() > 7;
  const bool late = GameManager::Instance()->turnsCounter.turn >= 20;
  // One sign of growth is enough to lift the penalty: population 4, energy 7 and turn 19 give -30,
  // but turn 20 gives 0.
  return grown || strong || late ? 0 : -30;
}

int I_AI_TargetEstimator::UpgradeBonus(const Player& player, const AI_Target& t) {
  const Unit& a = A(t);
  if (Level(a) < Settings::maxLevel - 1) return 9;
  // The bases are counted only for the races whose answer depends on them.
  switch (a.props.Perk()) {
    case RacePerks::MovingBase: return PlayerCommonCommands::GetBasesCount(player) > 1 ? -10 : 9;
    case RacePerks::RocketBase: return PlayerCommonCommands::GetBasesCount(player) > 0 ? 0 : 9;
    default: return 0;
  }
}

int I_AI_TargetEstimator::SiteHeal(const AI_Target& t, bool busy) {
  const Unit& v = V(t);
  return busy && !t.isReachablePerTurn ? kBusy : PM(v) - P(v) + 4;
}

int I_AI_TargetEstimator::SiteMerge(const AI_Target& t, bool busy, int ontoDerrick) {
  if (busy) return kBusy;
  const int level = Level(A(t));
  // At level 2, with ontoDerrick 10 and distance 3, a derrick gives 9 and another cell 10; the
  // distance counts only for the derrick.
  return t.targetCell->place.HasOilDerrick() ? level + ontoDerrick - t.distance : level + 8;
}

int I_AI_TargetEstimator::SiteModeBonus(const Player& player, const AI_Target& t) {
  const Unit& a = A(t);
  switch (t.targetCell->place.bonus) {
    case BonusKinds::Heal: return PM(a) - P(a) + 4;
    case BonusKinds::NewUnit: return 7;
    case BonusKinds::Upgrade: return UpgradeBonus(player, t);
    case BonusKinds::Resources: return 5;
    case BonusKinds::Science:
    case BonusKinds::None: break;
  }
  return 0;
}
