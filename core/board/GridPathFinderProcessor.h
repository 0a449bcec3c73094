// The marking behind GridPathFinder: a breadth-first search in king steps from
// the unit's cell, then the race and type passes that overwrite its marks,
// then the sweep of the marks into one list per availability state. It runs
// for every opponent unit every turn, so it reuses its arrays and the lists.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Settings.h"
#include "core/board/BoardEnums.h"
#include "core/units/UnitEnums.h"

class Cell;
class MapGrid;
class Player;
class Unit;
struct sUnit;

// One list of cells per CellAvState, indexed by the state's value.
using MarkedCells = std::array<std::vector<Cell*>, kCellAvStateCount>;

class GridPathFinderProcessor {
 public:
  explicit GridPathFinderProcessor(const MapGrid& grid);

  // One entry per cell, x-major as the grid's list (IndexOf).
  static constexpr int kCells = Settings::gridX * Settings::gridY;
  template <class T>
  using PerCell = std::array<T, kCells>;
  PerCell<int> field;      // a GridPathValues mark per cell
  PerCell<int> distances;  // step distance per cell; 0 where none was recorded

  // Appends to `lists`, which the caller has emptied.
  void MarkCells(const Unit& unit, MarkedCells& lists);
  // The free cells of p's home row, into AvForMove; marks and distances stay.
  void MarkCellsForNewUnit(const Player& p, MarkedCells& lists) const;
  void Reset();
  int GetDistance(int x, int y) const { return distances[x * Settings::gridY + y]; }

 private:
  // What the steps ask of the unit being marked, worked out once per marking.
  struct Marking {
    const Unit* unit;
    const Cell* cell;
    const Player* side;
    RaceKinds race;
    RacePerks perk;
    int level;
    int speed;
    int attackDistance;
    bool isBase;
    bool isOpponent;
    bool mayRepair;  // asked of level-0 units only
    int basesCount;  // counted only for a unit one level below the base
    const sUnit* next;  // the type a merge would make; none for a base
    std::array<bool, kSurfaceCount> mayStand;  // by SurfaceKinds

    // The plain mark when the unit gets there this turn, else the later one.
    int ByReach(int plain, int target, int d) const { return speed >= d ? plain : target; }
  };

  Marking MakeMarking(const Unit& unit) const;
  void MarkField(const Marking& m);
  // Marks cell i reached in d steps; true when the way goes on through it.
  bool MarkCell(const Marking& m, int i, int d);
  int FriendMark(const Marking& m, const Unit& f, int d) const;
  int MergeMark(const Marking& m, const Cell& c, int d) const;
  void MarkFieldDistanceHealPerk(const Marking& m);
  void MarkFieldRocketAttackPerk(const Marking& m);
  void MarkDistanceAttack(const Marking& m);
  void MarkPlanesStartMove(const Marking& m);
  void MarkFieldWaterPowerRace(const Marking& m);
  void AddToMarkedCells(const Marking& m, MarkedCells& lists) const;

  int& Mark(const Cell& c) { return field[IndexOf(c)]; }
  int& Distance(const Cell& c) { return distances[IndexOf(c)]; }

  // The board as bits, bit i for the grid list's cell i (x-major).
  using CellBits = std::uint32_t;
  static_assert(kCells <= 32);
  static int IndexOf(const Cell& c);

  const MapGrid* grid_;
  std::array<Cell*, kCells> cells_{};
  std::array<CellBits, kCells> around_{};  // each cell's king-step neighbours
};
