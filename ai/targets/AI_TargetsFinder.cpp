/*
 * Turns the board into a list of scored actions and draws one. GetTarget first lists the targets
 * of every unit, marking the board anew for each, then adds the skip, lets the estimator write the
 * scores, and finally picks among the highest. The targets belong to the builder's pool, and
 * targetsTMP is the record of which ones are on loan, so it must not be emptied without handing
 * them back.
 */
#include "ai/targets/AI_TargetsFinder.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/board/GridPathFinder.h"
#include "core/flow/MapManager.h"
#include "core/players/Player.h"
#include "engine/Random.h"

namespace {

// One pass over the marked cells: the mark to look for, and the kind and reach given to the
// targets found under it.
struct Listing {
  AI_TargetKinds kind;
  CellAvState state;
  bool isReachable;
};

// Per unit: attacks, bonuses, heals, merges, the three captures, plain moves
// last. Later plain moves and merges that research forbids are never listed.
constexpr Listing kListings[] = {
    {AI_TargetKinds::Attack, CellAvState::AvForAttack, true},
    {AI_TargetKinds::Attack, CellAvState::AvForAttack_Target, false},
    {AI_TargetKinds::Bonus, CellAvState::AvForBonus, true},
    {AI_TargetKinds::Bonus, CellAvState::AvForBonus_Target, false},
    {AI_TargetKinds::Heal, CellAvState::AvForHeal, true},
    {AI_TargetKinds::Heal, CellAvState::AvForHeal_Target, false},
    {AI_TargetKinds::Merge, CellAvState::AvForMerge, true},
    {AI_TargetKinds::Merge, CellAvState::AvForMerge_Target, false},
    {AI_TargetKinds::OilCapture, CellAvState::AvForOilCapture, true},
    {AI_TargetKinds::OilCapture, CellAvState::AvForOilCapture_Target, false},
    {AI_TargetKinds::TownCapture, CellAvState::AvForTownCapture, true},
    {AI_TargetKinds::TownCapture, CellAvState::AvForTownCapture_Target, false},
    {AI_TargetKinds::AnomalyCapture, CellAvState::AvForAnomalyCapture, true},
    {AI_TargetKinds::AnomalyCapture, CellAvState::AvForAnomalyCapture_Target, false},
    {AI_TargetKinds::Go, CellAvState::AvForMove, true},
};

GridPathFinder& PathFinder() { return *MapManager::Instance()->pathFinder; }

}  // namespace

AI_TargetsFinder::AI_TargetsFinder() {
  constexpr std::size_t kCells = Settings::gridX * Settings::gridY;
  // Room for a crowded board: a listing then never allocates.
  targetsTMP.reserve(kCells * kCells / 2);
  best_.reserve(kCells * kCells / 2);
}

AI_Target& AI_TargetsFinder::GetTarget(const Player& player) {
  // AI_Type is read at each call, so a changed type takes effect with the next choice.
  I_AI_TargetEstimator& estimator = estFactory.GetEstimator(AI_Type);
  FindTargets(player);
  estimator.Estimate(player, targetsTMP);
  return GetRandomTarget(targetsTMP);
}

std::vector<AI_Target*>& AI_TargetsFinder::FindTargets(const Player& player) {
  ResetTargetsTMP();
  for (const UnitPtr& u : player.units.units) AddTargets(*u, targetsTMP);
  AddSkipTarget(targetsTMP);
  return targetsTMP;
}

void AI_TargetsFinder::ResetTargetsTMP() {
  // Targets go back to the pool before the list is cleared, as the list holds the pointers needed
  // to return them.
  for (AI_Target* t : targetsTMP) builder.FreeTarget(*t);
  targetsTMP.clear();
}

void AI_TargetsFinder::AddTargets(Unit& unit, std::vector<AI_Target*>& list) {
  // A spent unit gets no marks, so only charged units list targets.
  PathFinder().MarkFieldForAIPlayerUnit(unit);
  // The marks live in the one shared path finder, so this unit's cells must be read before the
  // next unit is marked.
  for (const Listing& l : kListings) AddTargetsByCellAvState(unit, list, l.kind, l.state, l.isReachable);
}

void AI_TargetsFinder::AddTargetsByCellAvState(Unit& unit, std::vector<AI_Target*>& list, AI_TargetKinds targetKind,
                                               CellAvState state, bool isReachable) {
  const GridPathFinder& finder = PathFinder();
  for (Cell* c : finder.Cells(state)) {
    // The score starts at 0 here, which wipes whatever a pooled target carried from its last use.
    list.push_back(&builder.GetAITarget(targetKind, &unit, c, isReachable, finder.GetDistance(*c), 0));
  }
}

// Keeps the list from ever being empty, which GetRandomTarget relies on. Unit and cell are null,
// so scoring a skip must not touch them.
void AI_TargetsFinder::AddSkipTarget(std::vector<AI_Target*>& list) {
  list.push_back(&builder.GetAITarget(AI_TargetKinds::SkipTurn, nullptr, nullptr, true, 0, 0));
}

AI_Target& AI_TargetsFinder::GetRandomTarget(const std::vector<AI_Target*>& list) {
  // Starts from the first score and not from 0, because every score may be negative. Scores of 4,
  // 9, 0 and 9 give a maximum of 9 and leave two targets to draw from.
  int maxEst = list.front()->estimate;
  for (const AI_Target* t : list) maxEst = std::max(maxEst, t->estimate);
  best_.clear();
  for (AI_Target* t : list) {
    if (t->estimate >= maxEst) best_.push_back(t);
  }
  return *best_[engine::Random::Range(0, static_cast<int>(best_.size()))];
}
