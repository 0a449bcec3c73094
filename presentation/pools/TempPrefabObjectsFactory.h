// Makes unit figures from their resource paths.
#pragma once

#include "core/units/UnitEnums.h"
#include "engine/Scene.h"
#include "presentation/pools/PrefabLoader.h"
#include "presentation/pools/PrefabUnitView.h"
#include "presentation/pools/TempPrefabsPathCollection.h"

class TempPrefabObjectsFactory : public engine::Component {
 public:
  TempPrefabsPathCollection pathCollection;
  PrefabLoader loader;  // filled by the figure builder

  // A new figure of `kind`, inactive under `parent`; throws naming the path
  // when the path has no template or its object is no figure.
  PrefabUnitView& GetPrefab(UnitKinds kind, engine::GameObject& parent);
};
