// The manager that owns the pool, the figure factory and the template list:
// the one way other code reaches them (PrefabsManager::Instance()).
#pragma once

#include "engine/Manager.h"
#include "presentation/pools/PrefabsAssets.h"
#include "presentation/pools/PrefabsPool.h"
#include "presentation/pools/TempPrefabObjectsFactory.h"

class PrefabsManager : public engine::Manager<PrefabsManager> {
 public:
  // Set by the scene; the pool's `assets` must be this same list.
  PrefabsPool* prefabsPool = nullptr;
  TempPrefabObjectsFactory* tempPrefabObjects = nullptr;
  PrefabsAssets* assets = nullptr;

  void Initialize() override;

  // The manager's pool; throws when there is no manager yet.
  static PrefabsPool& Pool();
};
