#include "ai/estimators/I_AI_TargetEstimator.h"

#include "core/board/Cell.h"
#include "core/players/PlayerCommonCommands.h"
#include "core/units/Unit.h"

void I_AI_TargetEstimator::Estimate(const Player& player, const std::vector<AI_Target*>& targets) {
  for (AI_Target* t : targets) {
    switch (t->kind) {
      case AI_TargetKinds::Attack: EstimateAttack(player, *t); break;
      case AI_TargetKinds::Heal: EstimateHeal(player, *t); break;
      case AI_TargetKinds::Merge: EstimateMerge(player, *t); break;
      case AI_TargetKinds::Go: EstimateGo(player, *t); break;
      case AI_TargetKinds::NewUnit: EstimateNewUnit(player, *t); break;
      case AI_TargetKinds::Bonus: EstimateBonus(player, *t); break;
      case AI_TargetKinds::SkipTurn: EstimateSkipTurn(player, *t); break;
      case AI_TargetKinds::OilCapture: EstimateOilCapture(player, *t); break;
      case AI_TargetKinds::TownCapture: EstimateTownCapture(player, *t); break;
      case AI_TargetKinds::AnomalyCapture: EstimateAnomalyCapture(player, *t); break;
    }
  }
}

void I_AI_TargetEstimator::EstimateGo(const Player&, AI_Target& target) {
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
  const bool behind = sumA - sumH + 5 < sumA / 2;
  return behind && Y(A(t)) >= home && Y(V(t)) < home ? -10 : 2;
}

int I_AI_TargetEstimator::NearAttack(const AI_Target& t, int homeDefence) {
  const Unit& v = V(t);
  return 2 * P(A(t)) + homeDefence + 2 * (PM(v) - P(v)) - P(v) + 10;
}

int I_AI_TargetEstimator::DistantAttack(const AI_Target& t, int homeDefence) {
  const Unit& a = A(t);
  if (a.props.Speed() <= 0) return 0;
  const int f = P(a) + PM(a) - P(V(t)) - t.distance + homeDefence;
  return f <= 0 && homeDefence > 0 ? 3 : f;
}
