// New anomalies at the end of the human's turn in the Science mode: the more
// anomalies the board holds, the rarer a new one; none beyond three.
#pragma once

class Cell;

namespace AnomalyGenerationProcessor {

void ProcessTurn();
int GetAnomaiesCount();
// The chance in [1, 100) of a new anomaly with `curCount` on the board.
int GetNewAnomaiesProb(int curCount);
// A top-level anomaly on a random totally free cell, if there is one.
void TryToCreateAnomaly();
Cell* GetFreeCellForAnomaly();

}  // namespace AnomalyGenerationProcessor
