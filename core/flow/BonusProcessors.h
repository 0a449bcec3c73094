// What each bonus does to the unit that takes it. `cell` is the bonus's cell,
// `unit` the unit taking it; the side is the unit's.
#pragma once

class Cell;
class Unit;

class IBonusProcessors {
 public:
  virtual ~IBonusProcessors() = default;
  virtual void Do(Cell& /*cell*/, Unit& /*unit*/) {}
  // The opponent's take of a NewUnit bonus, its unit staying where it is.
  virtual void Do(Cell& /*cell*/, Unit& /*unit*/, bool /*noMoving*/) {}
};

// Moves onto the cell and restores the unit.
class BonusProcHeal final : public IBonusProcessors {
 public:
  using IBonusProcessors::Do;
  void Do(Cell& cell, Unit& unit) override;
};

// A new unit of level 0 to 2 appears on the cell; the taker stays on its own.
class BonusProcNewUnit final : public IBonusProcessors {
 public:
  void Do(Cell& cell, Unit& unit) override;
  void Do(Cell& cell, Unit& unit, bool noMoving) override;
};

// Fills the side's energy to its new-unit threshold.
class BonusProcResources final : public IBonusProcessors {
 public:
  using IBonusProcessors::Do;
  void Do(Cell& cell, Unit& unit) override;
};

// Three science points, whatever the counter holds.
class BonusProcScience final : public IBonusProcessors {
 public:
  static constexpr int kPoints = 3;
  using IBonusProcessors::Do;
  void Do(Cell& cell, Unit& unit) override;
};

// One level up on the cell, unless the unit is a base, would make a third
// base, or would become a type that may not stand there.
class BonusProcUpgrade final : public IBonusProcessors {
 public:
  using IBonusProcessors::Do;
  void Do(Cell& cell, Unit& unit) override;
};
