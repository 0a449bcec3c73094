// The lesson's board: the cells a tutorial step picks for its lesson, and the
// units and bonus it lays there.
//
// A lesson is always about the player's own units, so "the first unit" is the
// first of the human's units in board order (column by column from x = 0,
// each column from row 0 up); an opponent's unit before it is passed over.
// Nothing a step lays goes on a cell already taken: a random pick that finds
// its cell taken moves on to the next free candidate in board order.
#pragma once

#include <functional>
#include <vector>

class Cell;
class Player;
class Unit;

namespace TutorialBoard {

// The first cell holding a unit of the human; with `level` >= 0, a unit of
// that level. Null when there is none.
Cell* FirstHumanUnitCell(int level = -1);
// The cells at distance 1 from `cell` that pass `test`, in board order.
std::vector<Cell*> Neighs(const Cell& cell, const std::function<bool(const Cell&)>& test = {});
// The human's two home rows, where the lesson's own pieces go.
bool IsLessonRow(const Cell& cell);
// One candidate drawn at random; when it is taken (a unit, a bonus, a site or
// a reservation), the next free one after it, going round the list. Null when
// none is free.
Cell* PickFreeCell(const std::vector<Cell*>& candidates);
// A unit of `side` at `level` made, listed, given its view and placed.
Unit& CreateUnit(Player& side, int level, Cell& cell);
// The lesson's target: `value` power less, without a floating label, and its
// charge spent, so it cannot strike first.
void Weaken(Unit& unit, int value);

}  // namespace TutorialBoard
