// The short information text of a cell, shown when the player taps it.
#pragma once

#include <string>

class Cell;

namespace CellCommands {

std::string GetCellDescr(const Cell& cell);
std::string GetTownDescr(const Cell& cell);
std::string GetDescr(const Cell& cell);

}  // namespace CellCommands
