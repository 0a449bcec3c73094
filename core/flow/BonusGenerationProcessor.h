// New bonuses during a battle: once per half-turn one of the mode's kinds is
// drawn, its accumulator grows, and a roll against the accumulator may put a
// bonus of that kind on a free cell.
#pragma once

#include <map>
#include <vector>

#include "core/board/BoardEnums.h"
#include "engine/Random.h"

class BonusDictionary;
class Cell;

class BonusGenerationProcessor {
 public:
  // The roll's denominator: a kind with accumulator a comes up with chance a / 500.
  static constexpr int kRollRange = 500;

  explicit BonusGenerationProcessor(const BonusDictionary& dictionary);

  bool IsActive = false;
  std::map<BonusKinds, int> curProbs;  // one accumulator per kind; saved
  engine::SystemRandom random;         // the roll's own generator
  std::vector<BonusKinds> avBonuses;   // the kind is drawn from this order

  void SetupAvBonuses(const std::vector<BonusKinds>& kinds) { avBonuses = kinds; }
  // Every accumulator back to 0.
  void Reset();
  void SetupProb(BonusKinds bonus, int value) { curProbs.at(bonus) = value; }
  void Generate();
  bool TryGen(BonusKinds bonus);
  bool GenerateBonusOnMap(BonusKinds bonus);
  // A random totally free cell off the opponent's home row whose surface the
  // kind allows, or null.
  Cell* GetFreeCell(BonusKinds bonus) const;
  static int GetBonusesCount(BonusKinds bonus);

 private:
  const BonusDictionary* dictionary_;
};
