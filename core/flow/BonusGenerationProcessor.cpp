/*
 * Makes bonuses appear at random while a battle runs. Generate draws a kind, raises its
 * accumulator and hands over to TryGen, which rolls and, on success, has GenerateBonusOnMap look
 * for a cell. The accumulators persist between calls, so a kind that keeps failing grows likelier
 * until it is placed or reaches its limit on the board.
 */
#include "core/flow/BonusGenerationProcessor.h"

#include "core/board/GridGeometry.h"
#include "core/board/ICellView.h"
#include "core/flow/BonusDictionary.h"
#include "engine/Math.h"

BonusGenerationProcessor::BonusGenerationProcessor(const BonusDictionary& dictionary) : dictionary_(&dictionary) {
  for (BonusKinds k : {BonusKinds::Heal, BonusKinds::NewUnit, BonusKinds::Resources, BonusKinds::Upgrade,
                       BonusKinds::Science}) {
    // Later lookups use `at`, which throws for a kind with no entry, so a kind that can be drawn
    // must be listed here.
    curProbs.emplace(k, 0);
  }
}

void BonusGenerationProcessor::Reset() {
  for (auto& [kind, value] : curProbs) value = 0;
}

void BonusGenerationProcessor::Generate() {
  // Only the Tutorial has no kinds, and it generates nothing.
  if (!IsActive || avBonuses.empty()) return;
  const BonusKinds k = avBonuses[engine::Random::Range(0, static_cast<int>(avBonuses.size()))];
  int& acc = curProbs.at(k);
  // With a gain of 3 from 0, the first draw succeeds on rolls 0 to 2, and the second, after a
  // failure, on 0 to 5.
  acc = engine::SaturatingAdd(acc, dictionary_->GetSBonus(k).turnProb);
  TryGen(k);
}

bool BonusGenerationProcessor::TryGen(BonusKinds bonus) {
  int& acc = curProbs.at(bonus);
  // A kind drawn while at its limit loses its saved-up chance and has to build it again from 0.
  if (GetBonusesCount(bonus) >= Settings::maxOneKindBonusKind) {
    acc = 0;
    return false;
  }
  // A success with no free cell keeps the accumulator for the next draw.
  if (random.Next(0, kRollRange) < acc && GenerateBonusOnMap(bonus)) {
    acc = 0;
    return true;
  }
  return false;
}

bool BonusGenerationProcessor::GenerateBonusOnMap(BonusKinds bonus) {
  Cell* c = GetFreeCell(bonus);
  if (!c) return false;
  c->place.SetBonus(bonus);
  if (ICellView* v = c->View()) v->UpdateView();
  return true;
}

Cell* BonusGenerationProcessor::GetFreeCell(BonusKinds bonus) const {
  const sBonus& row = dictionary_->GetSBonus(bonus);
  std::vector<Cell*> candidates;
  for (Cell* c : GridGeometry::Grid().cellsList) {
    // The last test drops the top row: with 6 rows, y = 4 is allowed and y = 5 is not.
    if (c->place.IsTotallyFree() && row.IsAvSurf(c->surf.surface) && c->y() < Settings::gridY - 1) {
      candidates.push_back(c);
    }
  }
  return GridGeometry::PickRandom(candidates);
}

int BonusGenerationProcessor::GetBonusesCount(BonusKinds bonus) {
  int n = 0;
  for (const Cell* c : GridGeometry::Grid().cellsList) n += c->place.bonus == bonus ? 1 : 0;
  return n;
}
