// The seven races.
#pragma once

#include <array>
#include <map>
#include <string>

#include "core/science/ScienceKinds.h"
#include "core/units/UnitEnums.h"
#include "text/LocalStrings.h"

struct sRace {
  RaceKinds kind;
  LocalStrings name;
  LocalStrings descr;
  int unitPrice;  // base term of the new-unit energy threshold
  RacePerks perk;
  int minRank;  // the career rank that presents this race
  ScienceKinds startScience;

  std::string Name() const;
  std::string Descr() const;
};

class RaceDictionary {
 public:
  RaceDictionary();
  RaceDictionary(const RaceDictionary&) = delete;
  RaceDictionary& operator=(const RaceDictionary&) = delete;
  const sRace& GetSRace(RaceKinds kind) const {
    const auto i = static_cast<std::size_t>(kind);
    if (i < byKind_.size() && byKind_[i]) return *byKind_[i];
    NoRace(kind);
  }
  RacePerks GetPerk(RaceKinds kind) const { return GetSRace(kind).perk; }

  std::map<RaceKinds, sRace> dict;

 private:
  [[noreturn]] static void NoRace(RaceKinds kind);
  // Into `dict`, whose nodes never move: every unit asks its race's perk.
  std::array<const sRace*, kRaceCount> byKind_{};
};
