// The drop target of a cell: turns a unit dropped there into exactly one
// action, by the marks the path finder left for the unit and the level's gate.
#pragma once

#include "engine/Scene.h"

class Cell;
class CellView;
class Unit;

class UnitDragAcceptor : public engine::Component {
 public:
  CellView* cellView = nullptr;
  float stepDelay = 0.6f;  // an animated action ends the turn this much later

  void OnDrop(Unit& unit);
  // A plane of a side that trained its pilots keeps its charge in the Science mode.
  static void CheckSpendCharge(Unit& u);
};

// The drop's decision on a given cell, shared by the acceptor and anything
// that plays the human's side without a pointer.
namespace UnitDropCommands {
void Drop(Unit& unit, Cell& cell, float stepDelay);
}  // namespace UnitDropCommands
