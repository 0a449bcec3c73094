// Exploring anomalies in the Science mode: a unit standing on one wears it
// down a level at the end of each countdown, for its side's science points.
#pragma once

class Cell;
class Player;
class Unit;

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
