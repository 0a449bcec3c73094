// The human's units on the opponent's home row are hurt there at the start of
// the human's turn.
#pragma once

namespace UnitsCaptureUpperLineChecker {
// The chance of a hit, in per cent.
inline int attackProb = 30;
void ProcessTurn();
}  // namespace UnitsCaptureUpperLineChecker
