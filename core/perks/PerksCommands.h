// Firing the human's perks: the one way the perk panel uses them.
#pragma once

#include "core/perks/PerksKinds.h"

class Cell;

namespace PerksCommands {

// Each fires the perk when it may be used now: in the human's turn, before any
// other action has claimed the turn, while the perk is unused in this battle
// and its checker allows it (for an aimed perk, at one of its targets).
// Returns whether it fired; a perk that fires ends the human's turn.
//
// An aimed perk is marked used before its effect runs on the cell.
bool UseLocal(PerksKinds perk, Cell& cell);
// A perk that acts at once is marked used after its effect.
bool UseCommon(PerksKinds perk);

}  // namespace PerksCommands
