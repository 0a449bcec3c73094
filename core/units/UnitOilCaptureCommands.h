// Taking oil derricks: a unit that steps onto a derrick its side does not hold
// claims it; leaving before the countdown ends gives the claim up.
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
