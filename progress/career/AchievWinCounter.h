// The human's won battles per race played, in every mode.
#pragma once

#include <map>

#include "core/units/UnitEnums.h"
#include "engine/Math.h"

class AchievWinCounter {
 public:
  // A race without an entry has no win yet.
  std::map<RaceKinds, int> wins;

  void AddWin(RaceKinds race) { wins[race] = engine::SaturatingAdd(wins[race], 1); }
  void SetWin(RaceKinds race, int count) { wins[race] = count; }
};
