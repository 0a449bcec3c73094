// What a unit figure's animation controller offers: the figure plays a named
// animation or stops.
#pragma once

#include "engine/Scene.h"

enum class UnitViewImageAnimKinds { NoAnim = 0, Stand = 1 };

class IUnitViewImageAnimContr : public engine::Component {
 public:
  virtual void PlayAnim(UnitViewImageAnimKinds /*kind*/) {}
  void Stop() { PlayAnim(UnitViewImageAnimKinds::NoAnim); }
};
