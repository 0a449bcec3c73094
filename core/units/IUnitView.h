// What the rules need of a unit's view, and where views come from. The unit
// views and their pool in presentation/ are these, with or without a window.
#pragma once

#include "engine/Scene.h"

class Unit;

// Virtual base, so a view that is also a pooled object stays one component.
class IUnitView : public virtual engine::Component {
 public:
  // Binds the view to its unit (a pooled view is bound again on reuse).
  virtual void Setup(Unit& unit) = 0;
  virtual void UpdateView() = 0;
};

// The pool of unit views.
class IUnitViewPool {
 public:
  virtual ~IUnitViewPool() = default;
  // An inactive view, ready to be bound and activated.
  virtual IUnitView& TakeUnitView() = 0;
  // Hands a view back with every pooled object under it; all are deactivated
  // and kept for reuse.
  virtual void ReturnUnitView(IUnitView& view) = 0;
};
