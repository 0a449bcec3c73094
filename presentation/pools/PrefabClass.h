// Base of every pooled scene object: views, their picture parts, effects,
// labels and site pictures.
#pragma once

#include "core/units/PrefabKinds.h"
#include "engine/Scene.h"

// Virtual base, so a class that is also a core view stays one component.
class PrefabClass : public virtual engine::Component {
 public:
  // The pool stamps it when it makes the object from its kind's template.
  PrefabKinds kind = PrefabKinds::UnitMessageView;
  // Waiting in the pool's queue of its kind.
  bool queued = false;

  // Deactivates the object and hands it back to the manager's pool.
  void Free();
  void Switch(bool on) { gameObject().SetActive(on); }
};
