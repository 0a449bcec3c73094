// What a saved tree must hold before the restore may use it. The game writes
// only trees that pass; a file that decrypts and parses may still carry
// anything, and one bad value would break every start.
#pragma once

#include "progress/state/lGameState.h"

namespace SavedStateCheck {

// Every array has its fixed length and every value names something that
// exists: a race, a rank, a mission, a perk.
bool IsInRange(const lAchievs& achievs);
bool IsInRange(const lCareer& career);
bool IsInRange(const lCareerPerks& careerPerks);

// The battle can be rebuilt: every record the battle steps need is there
// (towns, research and perks may be absent), every array has its fixed
// length, every value lies within its enum, every cell on the board, no two
// units on one cell, and the two sides' races differ.
bool CanRebuildBattle(const lGameState& state);

}  // namespace SavedStateCheck
