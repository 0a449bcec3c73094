// The opponent's action sequences: each glides a unit's view, applies the
// battle rules in its own order, and calls its completion callback exactly
// once, at once or after a fixed delay. A command keeps the arguments of its
// running sequence (the opponent acts once per turn) and holds its units
// across the waits, so a unit destroyed meanwhile is stale but never freed.
#pragma once

#include <functional>

#include "core/units/Unit.h"

class Cell;

using AfterActionFn = std::function<void()>;

// What a command of one unit on one cell keeps, and how it starts.
class UnitCellCommand {
 public:
  UnitPtr unit;
  Cell* cell = nullptr;
  AfterActionFn AfterAction;

 protected:
  // Keeps the arguments and glides the unit to the cell, then `arrived`.
  void GlideTo(Unit& u, Cell& c, AfterActionFn afterAction, AfterActionFn arrived);
  // Back home: the unit's charge spent, the action done.
  void AfterGoBack();
};

// Glides to the cell, then places the unit there.
class UnitCommandGoToCell : public UnitCellCommand {
 public:
  void Do(Unit& u, Cell& c, AfterActionFn afterAction);

 private:
  void AfterMoving();
};

// Glides onto the partner; the merged unit appears 0.35 s later.
class UnitCommandMerge {
 public:
  UnitPtr unit1;  // moves
  UnitPtr unit2;  // stays
  AfterActionFn AfterAction;
  Cell* targetCell = nullptr;

  void Do(Unit& u1, Unit& u2, AfterActionFn afterAction);

 private:
  void AfterMoving();
};

// Glides onto a bonus and takes it.
class UnitCommandTakeBonus : public UnitCellCommand {
 public:
  void Do(Unit& u, Cell& c, AfterActionFn afterAction);

 private:
  void AfterTakeBonus();
};

// Glides onto the defender, strikes, then moves in or glides back.
class UnitCommandAttack {
 public:
  UnitPtr uA;
  UnitPtr uD;
  Cell* cell = nullptr;  // the defender's
  AfterActionFn AfterAction;
  int factContrDamage = 0;
  bool isUp = false;  // the kill earns the attacker an upgrade

  void Do(Unit& unit, Cell& c, AfterActionFn afterAction);

 private:
  void AfterGo();
  void GlideBack();
  void AfterGoBack();
};

// Glides to the patient, heals it, and glides back; `cell` is the patient's.
class UnitCommandHeal : public UnitCellCommand {
 public:
  void Do(Unit& u, Cell& c, AfterActionFn afterAction);

 private:
  void AfterGo();
};

class UnitCommandsProcessor {
 public:
  UnitCommandGoToCell goToCell;
  UnitCommandMerge merge;
  UnitCommandTakeBonus bonus;
  UnitCommandAttack attack;
  UnitCommandHeal heal;
};
