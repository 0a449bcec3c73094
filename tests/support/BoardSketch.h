// Small boards drawn as pictures, and the path finder's lists drawn back in
// the same layout, so a marking test reads as a before-and-after board.
//
// Rows come top first (y = 5 down to y = 0), one token per cell, separated by
// spaces. A token is a surface, then at most one occupant; without a surface
// the cell is Ground:
//   surface   .  Ground   ~  Water   ^  Mountains   o  Oil   f  Forest
//   occupant  h<level>  a human unit    e<level>  an opponent unit
//             (either followed by '-': hurt by 1)
//             D derrick   T town   N anomaly   R reserved
//             bonuses: U Upgrade  B Heal  P NewUnit  E Resources  S Science
// So "fe1-" is a hurt level-1 opponent unit in a forest, "h0" a human soldier
// on Ground, "oD" a derrick.
#pragma once

#include <vector>
#include <string>
#include <string_view>

class GridPathFinder;
class World;

// Lays the picture out on the world's board; the sides must be set up.
void SketchBoard(World& world, const std::vector<std::string_view>& rows);

// One letter per cell for the list the cell is in: M move, A attack, J merge,
// X merge refused by research, B bonus, H heal, O oil, T town, N anomaly;
// lower case for the later (_Target) lists; '.' for none, '?' for several.
std::string MarksPicture(const GridPathFinder& finder);

// The rows joined as MarksPicture draws them, for expectations.
std::string Picture(const std::vector<std::string_view>& rows);
