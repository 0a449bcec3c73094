// The new-unit drop target of a cell: a level-0 unit of the human's race
// bought on a free home-row cell, through the rules' new-unit entry; and,
// while active, the refusal message of a slot that may not be dragged.
#pragma once

#include "engine/Bus.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

class CellView;

class PlayerNewUnitDragAcceptor : public engine::Component {
 public:
  CellView* cellView = nullptr;

  // Whether the purchase went ahead: the unit stands there 0.35 s later.
  bool OnDrop();
  bool IsNeedCheckForLastCitizen() const;
  // The energy or population message, in the human's turn only.
  void OnDragNotAv();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscriptions subscriptions_{engine::bus()};
};
