/*
 * Rates attacks, heals, merges and bonuses as signed scores, of which the highest wins the turn.
 * The base class's Estimate routes each target here by its kind and lends the attack formulas.
 * Merges and upgrades that would make a base share one test, IsAvNewBases, and a refusal scores
 * below the skip's 0.
 */
#include "ai/estimators/AI_TargetEstimatorSurvive.h"

#include "core/board/Cell.h"
#include "core/players/Player.h"
#include "core/players/PlayerCommonCommands.h"

void AI_TargetEstimatorSurvive::EstimateAttack(const Player&, AI_Target& target) {
  if (!target.isReachablePerTurn) {
    target.estimate = DistantAttack(target, 2);
    return;
  }
  const Unit& v = V(target);
  // A victim of the top level without the RocketBase perk earns a score that ignores its power: an
  // attacker of power 4 gives 9.
  const bool ordinaryBase = Level(v) == Settings::maxLevel && v.props.Perk() != RacePerks::RocketBase;
  target.estimate = ordinaryBase ? P(A(target)) + 5 : NearAttack(target, 2);
}

void AI_TargetEstimatorSurvive::EstimateHeal(const Player&, AI_Target& target) {
  target.estimate = HealScore(V(target), target.isReachablePerTurn);
}

void AI_TargetEstimatorSurvive::EstimateMerge(const Player& player, AI_Target& target) {
  const Unit& a = A(target);
  const bool byCount = IsAvMergeByCount(player, V(target), a);
  if (Level(a) < Settings::maxLevel - 1) {
    target.estimate = byCount ? Level(a) + 8 : -1;
  } else {
    // The merge would make a base.
    target.estimate = IsAvNewBases(player, target) && byCount ? Level(a) + 8 : -10;
  }
}

void AI_TargetEstimatorSurvive::EstimateBonus(const Player& player, AI_Target& target) {
  const Unit& a = A(target);
  switch (target.targetCell->place.bonus) {
    case BonusKinds::Heal: target.estimate = HealScore(a, target.isReachablePerTurn); break;
    case BonusKinds::NewUnit: target.estimate = 7; break;
    case BonusKinds::Upgrade:
      target.estimate = Level(a) < Settings::maxLevel - 1 || IsAvNewBases(player, target) ? 9 : -10;
      break;
    case BonusKinds::Resources: target.estimate = 5; break;
    case BonusKinds::Science:
    case BonusKinds::None: break;
  }
}

bool AI_TargetEstimatorSurvive::IsAvNewBases(const Player& player, const AI_Target& target) {
  // The bases are counted only for the races whose answer depends on them.
  switch (A(target).props.Perk()) {
    case RacePerks::MovingBase: return PlayerCommonCommands::GetBasesCount(player) < 2;
    case RacePerks::RocketBase: return PlayerCommonCommands::GetBasesCount(player) == 0;
    default: return false;
  }
}

bool AI_TargetEstimatorSurvive::IsAvMergeByCount(const Player& player, const Unit& u1, const Unit& u2) {
  // With two units or fewer, two healthy ones stay apart; a wound in either lets them merge.
  return player.units.units.size() > 2 || u1.power.IsHurted() || u2.power.IsHurted();
}

int AI_TargetEstimatorSurvive::HealScore(const Unit& patient, bool reachable) {
  const int lack = PM(patient) - P(patient);
  // The half is rounded down: a reachable patient at 3 of 7 counts as weak and scores 4 + 10 = 14,
  // while one at 4 of 7 scores 3 + 4 = 7.
  return P(patient) <= PM(patient) / 2 && reachable ? lack + 10 : lack + 4;
}
