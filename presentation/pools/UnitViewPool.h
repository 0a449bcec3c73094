// Unit views come from here and go back here; they are never destroyed.
#pragma once

#include <deque>

#include "core/units/IUnitView.h"
#include "engine/Scene.h"

class UnitViewPool : public IUnitViewPool {
 public:
  explicit UnitViewPool(engine::GameObject& parkingSpot) : parking_(&parkingSpot) {}

  IUnitView& TakeUnitView() override;
  void ReturnUnitView(IUnitView& view) override;

 private:
  engine::GameObject* parking_;
  std::deque<IUnitView*> free_;
};
