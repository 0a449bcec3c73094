// The view of one board cell: where its unit's view hangs and the drop target
// a dragged unit lands on. Its pictures (surface, sites, frames) hang under it.
#pragma once

#include "core/board/ICellView.h"

class Cell;

class CellView : public ICellView {
 public:
  int x = 0, y = 0;
  engine::GameObject* place = nullptr;  // the unit anchor, in front of the cell
  int updates = 0;

  // The board cell this view shows.
  Cell* GetCell() const;
  void UpdateView() override { ++updates; }
  engine::GameObject& UnitAnchor() override { return *place; }
};

// Builds the 30 cell views in a grid, one world unit apart.
class MapGridView : public IMapGridView {
 public:
  float cellSize = 1.0f;

  void CreateCellViews() override;
  ICellView* GetCellView(int x, int y) const override;
  void UpdateView() override;

  std::vector<CellView*> cells;  // x-major, like the board's list
};
