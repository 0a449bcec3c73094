// Taking oil derricks, towns and anomalies: a unit that steps onto a site its
// side does not hold claims it; leaving or dying before the countdown ends
// gives the claim up. The site rules are the only writers of a site's owner
// and countdown. Also the town population rules and the back-row hits.
#pragma once

class Cell;
class Player;
class Unit;

namespace UnitOilCaptureCommands {
void CheckCapture(Cell& cell, const Unit& unit);
void Capture(Cell& cell, const Unit& unit);
void CheckResetCell(Cell& cell);
void ResetCapturing(Cell& cell);
// The derrick countdowns under the side's units, in the modes with sites.
void ProcessTurn(Player& player);
int GetDerricksCount();
int GetCapturedDerricksCount(const Player& player);
int GetCapturringDerricksCount(const Player& player);
}  // namespace UnitOilCaptureCommands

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

namespace UnitAnomalyCaptureCommands {
void CheckCapture(Cell& cell, const Unit& unit);
void Capture(Cell& cell, const Unit& unit);
void CheckResetCell(Cell& cell);
void ResetCapturing(Cell& cell);
// The anomaly countdowns under the side's units, in the Science mode only.
void ProcessTurn(Player& player);
// The end of one countdown on an anomaly.
void OnFinishCapture(Cell& cell);
// One level off the anomaly (gone from level 0); the science counters hear it.
void Downgrade(Cell& cell);
// Science points per anomaly level: 2 with ScienceBreakthrough, else 1.
inline constexpr int kPointsPerDrop = 1;
inline constexpr int kBreakthroughPointsPerDrop = 2;
int GetPointsForAnomalyCapture(const Player& p);
}  // namespace UnitAnomalyCaptureCommands

// The human's units on the opponent's home row are hurt there at the start of
// the human's turn.
namespace UnitsCaptureUpperLineChecker {
// The chance of a hit, in per cent.
inline int attackProb = 30;
void ProcessTurn();
}  // namespace UnitsCaptureUpperLineChecker
