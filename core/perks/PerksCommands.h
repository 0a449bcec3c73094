// Firing the human's perks, named by the perk's type: the same entries as
// HumanActionCommands::UsePerk, where the perk panel's use lives.
#pragma once

#include "core/flow/HumanActionCommands.h"
#include "core/perks/PerksKinds.h"

class Cell;

namespace PerksCommands {

inline bool UseLocal(PerksKinds perk, Cell& cell) { return HumanActionCommands::UsePerk(perk, cell); }
inline bool UseCommon(PerksKinds perk) { return HumanActionCommands::UsePerk(perk); }

}  // namespace PerksCommands
