// Research: what a side's next science costs, which sciences are open to it,
// learning one, and the gates research puts on merging and unit levels.
#pragma once

#include <array>
#include <vector>

#include "core/science/ScienceKinds.h"

class Cell;
class Player;
class Unit;
struct sScience;

namespace ScienceCommandsProcessor {

// Entry i is the price of a side's next science when it knows i sciences.
inline constexpr std::array<int, 14> prices{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

int GetNextSciencePrice(const Player& player);
bool IsAvNewScience(const Player& player);
// The number of sciences, Win included, that wins the Science battle for the side.
int GetTargetSciencesCount(const Player& player);
// One science short of the target: Win is all that is left to learn.
bool IsAvWinScience(const Player& player);
bool IsKnownBaseScience(const sScience& science, const Player& player);
// [Win] alone once it is due; otherwise the sciences the side may learn now,
// the highest minLevel first, table order within one minLevel.
std::vector<ScienceKinds> GetAvSciences(const Player& player);
// Learns `science` at the cost of every point the side holds; neither the
// price nor whether the science is open is tested here.
void ProcessNewScienceSelect(Player& player, ScienceKinds science);

// Outside the Science mode every merge is open; in it, merging units of level
// 0..3 needs Army2..Army5.
bool IsAvMerge(const Unit& unit);
// The highest level the side's Army sciences open, 0 to 4.
int GetMaxUnitLevel(const Player& player);
void CreateAnomaly(Cell& cell, int level);

}  // namespace ScienceCommandsProcessor
