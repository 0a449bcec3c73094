// The career record: rank, experience, the mission to play next and the
// perks chosen on the way.
#pragma once

#include <algorithm>
#include <vector>

#include "core/perks/PerksKinds.h"

struct CareerMission;
struct Rank;

// Each kind at most once, in the order chosen.
class CareerPerks {
 public:
  std::vector<PerksKinds> perks;

  void Add(PerksKinds perk) {
    if (!Has(perk)) perks.push_back(perk);
  }
  void Del(PerksKinds perk) { std::erase(perks, perk); }
  bool Has(PerksKinds perk) const { return std::find(perks.begin(), perks.end(), perk) != perks.end(); }
  void Reset() { perks.clear(); }
};

class PlayerCareer {
 public:
  int curRank = 0;     // index in the rank table, 0-6
  int exp = 0;         // total experience
  int curMission = 0;  // the mission to play next; 0 is the tutorial
  CareerPerks perks;

  // None past the mission table.
  const CareerMission* CurMission() const;
  const Rank& CurRank() const;
};
