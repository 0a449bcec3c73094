// The component on every unit figure: which unit kind it shows and the
// controller that animates it. Figures are pooled by unit kind.
#pragma once

#include "core/units/UnitEnums.h"
#include "engine/Scene.h"
#include "presentation/pools/IUnitViewImageAnimContr.h"

class PrefabUnitView : public engine::Component {
 public:
  // The factory stamps it from the path the figure was loaded from.
  UnitKinds unitKind = UnitKinds::Humans1;
  // Waiting in the pool's queue of its kind.
  bool queued = false;
  // None: a still figure.
  IUnitViewImageAnimContr* anim = nullptr;

  void Switch(bool on) { gameObject().SetActive(on); }
  // Back to the manager's pool, which queues it 0.3 s later.
  void Free();
  void PlayAnim(UnitViewImageAnimKinds kind) {
    if (anim) anim->PlayAnim(kind);
  }
};
