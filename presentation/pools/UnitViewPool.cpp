/*
 * Lends out parked unit views, the longest parked first, and builds a new one under the parking
 * object when none is free.
 */
#include "presentation/pools/UnitViewPool.h"

#include <algorithm>

#include "presentation/views/UnitView.h"

IUnitView& UnitViewPool::TakeUnitView() {
  if (!free_.empty()) {
    IUnitView* v = free_.front();
    free_.pop_front();
    return *v;
  }
  auto& obj = parking_->scene().CreateObject("UnitView", parking_);
  obj.SetActive(false);
  BuildUnitView(obj);
  return *obj.GetComponent<UnitView>();
}

void UnitViewPool::ReturnUnitView(IUnitView& view) {
  view.gameObject().SetParent(parking_, false);
  view.gameObject().SetActive(false);
  // A parked view must not keep pointing at the unit it last showed. Another kind of IUnitView is
  // parked without this step.
  if (auto* v = dynamic_cast<UnitView*>(&view)) v->unit = nullptr;
  // A view returned twice is queued once, or two takers could be given the same view.
  if (std::find(free_.begin(), free_.end(), &view) == free_.end()) free_.push_back(&view);
}
