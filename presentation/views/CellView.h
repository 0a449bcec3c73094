// The view of one board cell: a list of components, each drawing one layer
// of the cell (ground, bonus, frame, derrick, town, anomaly), the anchor its
// unit's view hangs under, the drop targets of the two drags and the tap.
#pragma once

#include <vector>

#include "core/board/ICellView.h"
#include "engine/Input.h"

class Cell;
class CellView;
class MapGrid;
class Unit;

// Which board cell a view shows.
class CellCoordView : public engine::Component {
 public:
  int x = 0, y = 0;
  void Setup(int nx, int ny) {
    x = nx;
    y = ny;
  }
};

// Where the unit view of the cell stands; the placing rules hang it here.
class CellPlaceView : public engine::Component {
 public:
  void Add(Unit&) {}
  void Rem() {}
};

// Base of the layers of a cell view.
class CellViewComp : public engine::Component {
 public:
  CellView* cellView = nullptr;

  void Init(CellView& view) { cellView = &view; }
  virtual void UpdateView() {}

 protected:
  Cell& cell() const;
};

class CellView : public ICellView {
 public:
  CellCoordView* coords = nullptr;
  std::vector<CellViewComp*> comps;
  CellPlaceView* place = nullptr;
  int updates = 0;  // refreshes so far

  // The board cell at coords (looked up again when the board is another).
  Cell* GetCell() const;
  void Init();
  void UpdateView() override;
  engine::GameObject& UnitAnchor() override { return place->gameObject(); }

 private:
  mutable const MapGrid* grid_ = nullptr;
  mutable Cell* cell_ = nullptr;
};

// The tap on a cell: its surface, town or anomaly explained.
class CellViewClickProc : public engine::Component, public engine::IPointerHandler {
 public:
  CellView* cellView = nullptr;

  void OnClick();
  // A press released over the same cell is a tap.
  void OnPointerUp() override;
};

// Whether the pointer now lies on the collider of `c`'s object: a release
// there ends a tap.
bool PointerOver(const engine::Component& c);
