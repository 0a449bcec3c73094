// The opponent's evil state and wave energy: what the next wave of its
// reinforcements costs, how many units it brings and of which level. Saved
// with the game.
#pragma once

#include <cstdint>

struct AI_WaveCounter {
  std::int32_t evilState = 0;  // 0 to 4
  std::int32_t maxValue = 0;   // what a wave costs
  std::int32_t curValue = 0;   // gathered; not capped at maxValue
  std::int32_t count = 0;      // units of the next wave
  std::int32_t level = 0;      // their level
};
