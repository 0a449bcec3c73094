// What the rules need of the board's views: a cell view to refresh and to hang
// unit views under, and the board view that owns the 30 cell views. The
// board's views in presentation/views are these, with or without a window.
#pragma once

#include "engine/Scene.h"

class Cell;

class ICellView : public engine::Component {
 public:
  virtual void UpdateView() = 0;
  // Unit views of the cell's unit hang under this object.
  virtual engine::GameObject& UnitAnchor() = 0;
};

class IMapGridView : public engine::Component {
 public:
  // Builds one cell view per board cell; called once, after the board.
  virtual void CreateCellViews() = 0;
  virtual ICellView* GetCellView(int x, int y) const = 0;
  // Refreshes every cell view.
  virtual void UpdateView() = 0;
};
