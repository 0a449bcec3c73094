// The opponent's research at the start of the human's turn: once it can pay
// for its next science it picks one of the open ones by weighted draws,
// learns it, and the human is told.
#pragma once

#include <string>

#include "core/science/ScienceKinds.h"

namespace ScienceEnemyExplorationProcessor {

void ProcessTurn();
void SelectScience();
// One draw in [w/3, w) per open science; the first strictly greatest draw
// wins. None when nothing is open.
ScienceKinds GetRandomScienceFromAv();
// The weight w of a science in the opponent's pick.
int GetScienceProb(ScienceKinds science);
std::string GetInfoMessageOnNewEnemyScience(ScienceKinds s);
// The win check that hands the battle to the opponent once it knows Win.
void ShowWin();

}  // namespace ScienceEnemyExplorationProcessor
