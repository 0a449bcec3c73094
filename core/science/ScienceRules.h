// The one question most rules ask of research: is this a Science battle and
// does the side know the science?
#pragma once

#include "core/science/ScienceKinds.h"

class Player;

bool IsScienceMode();
bool HasScienceInScienceMode(const Player& side, ScienceKinds science);
