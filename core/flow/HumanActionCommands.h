// The human's actions: a unit dropped on a cell, a new unit bought on a cell,
// the skip and a perk. Whatever starts one (a drop target, a HUD button, the
// perk panel, a test playing the human's side) calls these and decides no
// rule itself.
//
// A turn allows one action. Each entry that acts claims the turn's end with
// its last test (so a refusal claims nothing) and, once claimed, every entry
// refuses until the next human turn: a merge, an attack or a bonus ends the
// turn only after its animation, a new unit when it stands on its cell, while
// the state still reads PlayerTurn.
#pragma once

#include <span>

#include "core/board/BoardEnums.h"
#include "core/flow/GameEnums.h"
#include "core/perks/PerksKinds.h"

class Cell;
class Unit;

enum class HumanActionKind { Move, Merge, Attack, Heal, Bonus, NewUnit, Skip };

namespace HumanActionCommands {

// How a drop row ends the turn. A refusal only shows its message.
enum class DropEnd { Now, AfterStepDelay, Refusal };

// One way a dropped unit acts: on a cell the path finder marked `mark` for
// it, when the level's gate allows `action`.
struct DropRow {
  CellAvState mark;
  LevelActionKinds action;
  HumanActionKind kind;
  DropEnd ends;
  void (*effect)(Unit& unit, Cell& cell);
};

// The drop rows in the order they are tried; the first whose mark and gate
// hold is carried out.
std::span<const DropRow> DropRows();

// The unit drop: the first row that applies, or the no-power message for a
// spent unit. Reads the marks made for `unit` when its drag began. A row that
// ends after its animation ends the turn `stepDelay` seconds later.
bool DropUnit(Unit& unit, Cell& cell, float stepDelay);

// May the new-unit slot be dragged: the human's turn, a full energy counter,
// and a citizen where the mode makes units from population.
bool NewUnitDragAllowed();
// The message for a slot pressed when it may not be dragged; nothing outside
// the human's turn.
void RefuseNewUnitDrag();
// The Towns and Science modes keep their last citizen at home.
bool IsNeedCheckForLastCitizen();
// The new-unit drop on a cell marked for it: a level-0 unit of the human's
// race appears there 0.35 s later, the energy is spent and the turn ends.
bool DropNewUnit(Cell& cell);

// The skip: the human's turn, the gate allows it and no action is taken.
bool MaySkipTurn();
bool SkipTurn();

// A perk that acts at once is marked used after its effect; an aimed perk
// before its effect runs on `cell`, which must be one of its targets. Perks
// pass no gate. Firing a perk as the other type is a programming error.
bool UsePerk(PerksKinds perk);
bool UsePerk(PerksKinds perk, Cell& cell);

// A plane of a side that trained its pilots keeps its charge in the Science mode.
void CheckSpendCharge(Unit& u);

}  // namespace HumanActionCommands
