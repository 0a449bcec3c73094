/*
 * Checks the scene's wiring before the pools are used and gives pooled objects their way back to
 * the pool.
 */
#include "presentation/pools/PrefabsManager.h"

#include <stdexcept>

void PrefabsManager::Initialize() {
  isloaded = false;
  Publish();
  if (!assets || !prefabsPool || !tempPrefabObjects) throw std::logic_error("the prefabs manager is not set up");
  // Initialize fills the lookup of `assets`, so the pool has to read that same object.
  if (prefabsPool->assets != assets) throw std::logic_error("the pool makes its objects from another template list");
  assets->Initialize();
  KeepAlive();
  isloaded = true;
}

PrefabsPool& PrefabsManager::Pool() {
  PrefabsManager* m = Instance();
  if (!m || !m->prefabsPool) throw std::logic_error("no prefabs manager to hand pooled objects back to");
  return *m->prefabsPool;
}
