/*
 * Hides the object first, then passes it to the manager's pool.
 */
#include "presentation/pools/PrefabClass.h"

#include "presentation/pools/PrefabsManager.h"

void PrefabClass::Free() {
  gameObject().SetActive(false);
  PrefabsManager::Pool().OnPrefabFreeKind(*this);
}
