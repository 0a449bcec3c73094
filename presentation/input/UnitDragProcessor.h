// The drag processor of a unit view: who may press and drag it, the marking
// announced when a drag starts, the information dialog on a tap, and the drop
// handed to the acceptor of the cell under it.
#pragma once

#include "presentation/controls/DragController.h"

class UnitView;

class UnitDragProcessor : public IDragProcessor {
 public:
  UnitView* unitView = nullptr;

  bool IsAvDrag() override;
  bool IsAvDragMoving() override;
  void OnStartDrag() override;
  void OnFinishHit(engine::RaycastHit2D hit) override;
  void OnFinishNoHit() override;
  void OnClick() override;
};
