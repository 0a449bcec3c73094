// The drag processor of the HUD's new-unit slot: who may drag it, the home
// row lit when a drag starts, the refusal announced at the press, and the
// drop handed to the acceptor of the cell under it. Every end of a gesture
// puts the slot's figure back and puts the frames out.
#pragma once

#include "presentation/controls/DragController.h"

class PlayerNewUnitDragProcessor : public IDragProcessor {
 public:
  // The human's turn, a full counter, a citizen where units cost one, and no
  // action already waiting for its turn end.
  bool IsAvDrag() override;
  void OnDragNoAv() override;
  void OnStartDrag() override;
  void OnFinishHit(engine::RaycastHit2D hit) override;
  void OnClick() override;
  void OnFinishNoHit() override;
};
