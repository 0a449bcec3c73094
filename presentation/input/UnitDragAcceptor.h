// The drop target of a cell: hands a unit dropped there to the rules of the
// human's drop, which turn it into at most one action.
#pragma once

#include "engine/Scene.h"

class CellView;
class Unit;

class UnitDragAcceptor : public engine::Component {
 public:
  CellView* cellView = nullptr;
  float stepDelay = 0.6f;  // an animated action ends the turn this much later

  void OnDrop(Unit& unit);
};
