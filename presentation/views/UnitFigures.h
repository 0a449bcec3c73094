// The unit figures: one template per unit kind, registered by its resource
// path, and the controllers that animate a figure ("Stand", an idle that
// loops; "Stop", the rest pose).
#pragma once

#include "core/units/UnitEnums.h"
#include "engine/Animator.h"
#include "engine/ClipPlayer.h"
#include "presentation/pools/IUnitViewImageAnimContr.h"
#include "presentation/views/BoardArt.h"

class PrefabLoader;
class TempPrefabsPathCollection;

namespace UnitViewImageAnimKindsDBNames {
inline constexpr const char* NoAnim = "Stop";
inline constexpr const char* Stand = "Stand";
// "Stand" for Stand, "Stop" for anything else.
const char* GetDBAnimName(UnitViewImageAnimKinds kind);
}  // namespace UnitViewImageAnimKindsDBNames

// Drives an animator's integer parameter "state" with the kind's value.
class UnitViewImageAnimContr : public IUnitViewImageAnimContr {
 public:
  static constexpr const char* stateName = "state";
  engine::Animator* animator = nullptr;
  void PlayAnim(UnitViewImageAnimKinds kind) override;
};

// Plays the named clip of the kind on the figure's clip player.
class UnitViewImageAnimContrDB : public IUnitViewImageAnimContr {
 public:
  engine::ClipPlayer* animator = nullptr;
  void PlayAnim(UnitViewImageAnimKinds kind) override;
};

// A figure of `kind`: its picture under an object with PrefabUnitView and a
// clip player, at rest.
void BuildFigure(engine::GameObject& obj, UnitKinds kind, BoardMotion motion);
// One template for each of the 35 figure paths.
void RegisterFigures(PrefabLoader& loader, const TempPrefabsPathCollection& paths, BoardMotion motion);
