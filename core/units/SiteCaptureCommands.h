// Taking oil derricks, towns and anomalies: a unit that steps onto a site its
// side does not hold claims it; leaving or dying before the countdown ends
// gives the claim up. The site rules are the only writers of a site's owner
// and countdown.
#pragma once

class Cell;
class Player;
class Unit;

namespace UnitOilCaptureCommands {
void CheckCapture(Cell& cell, const Unit& unit);
void Capture(Cell& cell, const Unit& unit);
void CheckResetCell(Cell& cell);
void ResetCapturing(Cell& cell);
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
void ProcessTurn(Player& player);
// The end of a town's countdown.
void CompleteCapture(Cell& cell);
// The sum of level + 1 over the towns the side holds with capture complete.
int GetPopulation(const Player& player);
}  // namespace UnitTownCaptureCommands

namespace UnitAnomalyCaptureCommands {
void CheckCapture(Cell& cell, const Unit& unit);
void Capture(Cell& cell, const Unit& unit);
void CheckResetCell(Cell& cell);
void ResetCapturing(Cell& cell);
void ProcessTurn(Player& player);
// The end of one countdown on an anomaly.
void CompleteCapture(Cell& cell);
}  // namespace UnitAnomalyCaptureCommands

// The human's units on the opponent's home row are hurt there at the start of
// the human's turn.
namespace UnitsCaptureUpperLineChecker {
void ProcessTurn();
}  // namespace UnitsCaptureUpperLineChecker
