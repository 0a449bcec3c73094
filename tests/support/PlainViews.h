// Headless stand-ins for the board's views: scene objects with the right
// parents and positions, drawing nothing. They count their refreshes so tests
// can see that a rule refreshed what it changed.
#pragma once

#include <deque>
#include <vector>

#include "core/board/CellView.h"
#include "core/units/UnitView.h"
#include "engine/Scene.h"

class Unit;

class PlainCellView : public ICellView {
 public:
  int x = 0, y = 0;
  int updates = 0;
  engine::GameObject* anchor = nullptr;

  void UpdateView() override { ++updates; }
  engine::GameObject& UnitAnchor() override { return *anchor; }
};

// Lays the cells out one world unit apart, column x along x, row y along y.
class PlainMapGridView : public IMapGridView {
 public:
  void CreateCellViews() override;
  ICellView* GetCellView(int x, int y) const override;
  void UpdateView() override;

  std::vector<PlainCellView*> cells;  // x-major, like the board's list
};

class PlainUnitView : public IUnitView {
 public:
  Unit* unit = nullptr;
  int updates = 0;

  void Setup(Unit& u) override { unit = &u; }
  void UpdateView() override { ++updates; }
};

class PlainUnitViewPool : public IUnitViewPool {
 public:
  explicit PlainUnitViewPool(engine::GameObject& parkingSpot) : parking_(&parkingSpot) {}

  IUnitView& TakeUnitView() override;
  void ReturnUnitView(IUnitView& view) override;

  std::size_t Created() const { return created_; }
  std::size_t Parked() const { return free_.size(); }

 private:
  engine::GameObject* parking_;
  std::deque<PlainUnitView*> free_;
  std::size_t created_ = 0;
};
