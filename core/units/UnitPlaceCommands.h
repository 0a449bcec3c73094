// Putting units on cells, and making, replacing, merging and removing them.
// PlaceNow is the one placing sequence every move, creation and advance uses.
#pragma once

#include <memory>

class Cell;
class Player;
class Unit;

namespace UnitPlaceCommands {

void PlaceNow(Unit& u, Cell& c);
void RemUnitFromCell(Cell* cell);
// The unit stands in its own side's half of the board.
bool IsFriendyTerr(const Unit& u);
Unit& CreateNew(Player& p, Cell& c);
Unit& CreateNew(Player& p, Cell& c, int level);
// Replaces u by a new unit one level higher (lower) on `cell`.
Unit& UpgradeNow(Unit& u, Cell& cell);
Unit& DowngradeNow(Unit& u, Cell& cell);
// Starts the merge of the moving unit u1 into u2; u1 is gone at once, the
// merged unit appears 0.35 s later. Callers take u1 off its cell first.
void MergeNow(Unit& u1, Unit& u2);
void FinishMerge(Player& p, int newLevel, Cell& cell);
void ResetAllCapturings(Cell& c);
void CheckResetCellCapturing(Cell& cell);

}  // namespace UnitPlaceCommands
