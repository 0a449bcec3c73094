// Taking towns, and the towns' population: a unit that steps onto a town its
// side does not hold claims it; leaving before the countdown ends gives the
// claim up, and a town taken loses citizens.
#pragma once

class Cell;
class Player;
class Unit;

namespace UnitTownCaptureCommands {
void CheckCapture(Cell& cell, const Unit& unit);
void Capture(Cell& cell, const Unit& unit);
void CheckResetCell(Cell& cell);
void ResetCapturing(Cell& cell);
// The town countdowns under the side's units, in the modes with sites.
void ProcessTurn(Player& player);
// The end of a town's countdown: the town is held and loses population.
void OnFinishCapture(Cell& cell);
// Marks the town held and lowers it `count` levels; below level 0 it is gone.
void Downgrade(Cell& cell, bool playAnim, int count);
// The sum of level + 1 over the towns the side holds with capture complete.
int GetPopulation(const Player& player);
int GetTargetPopulation();
// Where the mode asks for it, a new unit of p costs a level of one of its towns.
void OnNewUnitCreate(Player& p);
bool IsAvNewUnitGeneration(const Player& p);
// Random picks among the towns p holds, collected in board order: of level
// 1 or more; off row 0; any. Null when there is none.
Cell* GetTownWithPopulationMore2(const Player& p);
Cell* GetTownNotFirstLine(const Player& p);
Cell* GetRandomTown(const Player& p);
// The town a new unit costs: the first of the three picks that finds one.
Cell* GetTownForCitizenRandomDowngrade(const Player& p);
}  // namespace UnitTownCaptureCommands
