// One turn's way toward a target beyond reach: the cell to move to now.
#pragma once

#include <vector>

struct AI_Target;
class Cell;

class AI_TargetProc_GoPathFinder {
 public:
  std::vector<Cell*> avCellsTmp;  // scratch, reused

  // The target cell when the unit reaches it this turn; otherwise a free cell
  // within reach on a shortest way back from the target; none when the way
  // back is blocked. Leaves the board marked for the target's unit.
  Cell* Find(const AI_Target& target);

 private:
  // A random free cell next to `cell`, one step closer to the unit.
  Cell* Next(const Cell& cell);
  bool IsAvForMove(int x, int y) const;
};
