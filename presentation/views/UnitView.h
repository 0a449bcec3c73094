// The view of a unit on the board: what the player presses and drags. Its
// figure and power label hang under it.
#pragma once

#include "core/units/IUnitView.h"
#include "presentation/pools/PrefabClass.h"

class DragController;
class UnitDragProcessor;

class UnitView : public IUnitView, public PrefabClass {
 public:
  Unit* unit = nullptr;
  int updates = 0;

  void Setup(Unit& u) override { unit = &u; }
  void UpdateView() override { ++updates; }
};

// The template of pool kind UnitView: a unit view with its collider and its
// drag handling.
void BuildUnitView(engine::GameObject& obj);
