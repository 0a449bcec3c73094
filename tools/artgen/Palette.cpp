/*
 * Pairs each race's folder and name with its colour ramp in one fixed table.
 */
#include "tools/artgen/Palette.h"

namespace artgen {

const std::array<Race, 7>& Races() {
  // Static, so the returned reference stays valid after the call.
  static const std::array<Race, 7> races{{
      {"Humans", "Human", pal::kHumans},
      {"Aliens", "Alien", pal::kAliens},
      {"Monsters", "Monster", pal::kMonsters},
      {"Robots", "Robot", pal::kRobots},
      {"Zombies", "Zombie", pal::kZombiez},
      {"Cosmo", "Cosmo", pal::kCosmo},
      {"Atlants", "Atlant", pal::kAtlants},
  }};
  return races;
}

}  // namespace artgen
