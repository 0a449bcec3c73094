// The fifteen perk checkers. Each names the cells its perk is aimed at or
// acts on (for a perk that acts at once, HasTarget tells whether the cell
// holds something it would act on).
#pragma once

#include "core/perks/IPerkChecker.h"

// Targets: cells with an opponent unit.
class PerkCheckerRocket : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do(Cell& cell) override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForAttack; }
};

// Targets: cells with a hurt unit of the human.
class PerkCheckerHeal : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do(Cell& cell) override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForHeal; }
};

// Targets: the human's units that may still go a level up.
class PerkCheckerUpgrade : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do(Cell& cell) override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForMerge; }
};

// Targets: free cells a level-2 unit of the human may stand on.
class PerkCheckerHelp : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do(Cell& cell) override;
  bool HasTarget(const Cell& cell) const override;
};

// Targets: the opponent's units above level 0.
class PerkCheckerDownGrade : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do(Cell& cell) override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForAttack; }
};

// Targets: the opponent's units with a free cell right behind them.
class PerkCheckerWave : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do() override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForAttack; }
};

// Targets: free cells the human's last lost unit may stand on.
class PerkCheckerRevival : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  bool IsAv() const override;
  void Do(Cell& cell) override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForHeal; }
};

// Targets: the human's hurt units.
class PerkCheckerFullHeal : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do() override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForHeal; }
};

// No targets: it is available while one of the human's perks is used.
class PerkCheckerRecharge : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  bool IsAv() const override;
  void Do() override;
};

// Targets: every cell.
class PerkCheckerNuclearBomb : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  bool IsAv() const override;
  void Do(Cell& cell) override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForAttack; }
};

// Targets: every cell while the opponent knows more than its first science.
class PerkCheckerDegradation : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do() override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForHeal; }
};

// Targets: the human's units on anomalies.
class PerkCheckerGetAnomalies : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do() override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForHeal; }
};

// Targets: the opponent's units.
class PerkCheckerTreason : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do() override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForAttack; }
};

// Targets: the human's units with a free cell they may enter within distance 4.
class PerkCheckerCloning : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do() override;
  bool HasTarget(const Cell& cell) const override;
};

// Targets: towns the human does not own.
class PerkCheckerRevolution : public IPerkChecker {
 public:
  using IPerkChecker::Do;
  void Do(Cell& cell) override;
  bool HasTarget(const Cell& cell) const override;
  CellAvState GetCellTargetState() const override { return CellAvState::AvForAttack; }
};
