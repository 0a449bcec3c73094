// What a saved tree must hold before the restore may use it. The game writes
// only trees that pass; a file that decrypts and parses may still carry
// anything, and one bad value would break every start.
#pragma once

#include "progress/state/lGameState.h"

namespace SavedStateCheck {

// Every array has its fixed length and every value names something that
// exists (a race, a rank, a mission, a perk) or lies in the range the game
// reaches: no count below 0, none past what a player could ever gather.
bool IsInRange(const lAchievs& achievs);
bool IsInRange(const lCareer& career);
bool IsInRange(const lCareerPerks& careerPerks);

// The battle can be rebuilt: every record the battle steps need is there
// (towns, research and perks may be absent), every array has its fixed
// length, every value lies within its enum, every cell on the board, no two
// units on one cell, and the two sides' races differ. Every number is one
// the rules can produce: a unit's power between what keeps it alive where it
// stands and its type's power, energy up to the highest threshold a side can
// have, countdowns within their length, and the counters that grow during a
// battle no higher than its turns allow.
bool CanRebuildBattle(const lGameState& state);

// The highest counts the checks allow; no player comes near them.
int MostTurns();
int MostWins();
int MostExperience();

}  // namespace SavedStateCheck
