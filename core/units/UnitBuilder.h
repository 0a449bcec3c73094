// Makes units and gives them views; hands views back when units leave.
#pragma once

#include "core/units/IUnitView.h"
#include "core/units/Unit.h"
#include "engine/Scene.h"

class Cell;
class Player;

class UnitBuilder : public engine::Component {
 public:
  IUnitViewPool* pool = nullptr;  // set by the scene

  // A new unit of p's race at `level`: full power, charged, no cell, no view,
  // in no side's list yet.
  UnitPtr GetNewUnit(const Player& p, int level) const;
  void CreateView(Unit& u) const;
  // Made, listed in p's units, given a view and placed on `cell`.
  Unit& CreateUnit(Player& p, int level, Cell& cell) const;
  void Place(Unit& u, Cell& cell) const;
};

class UnitsViewDestroyer : public engine::Component {
 public:
  IUnitViewPool* pool = nullptr;  // set by the scene

  // Deactivates the unit's view and hands it back to the pool.
  void DestroyUnit(Unit& unit) const;
};
