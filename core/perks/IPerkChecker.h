// What a perk answers and does: whether it may be used now, which cells it
// may be aimed at, and its effect. One shared object per perk.
#pragma once

#include <vector>

#include "core/board/BoardEnums.h"

class Cell;

class IPerkChecker {
 public:
  virtual ~IPerkChecker() = default;

  virtual bool IsAv() const { return !GetTargets().empty(); }
  // The effect of an aimed perk on the chosen cell.
  virtual void Do(Cell& cell);
  // The effect of a perk that acts at once.
  virtual void Do() {}
  // Every cell of the board, in board order, for which HasTarget holds.
  virtual std::vector<Cell*> GetTargets() const;
  virtual bool HasTarget(const Cell& /*cell*/) const { return false; }
  // How the aimed cells are framed.
  virtual CellAvState GetCellTargetState() const { return CellAvState::AvForMove; }
};
