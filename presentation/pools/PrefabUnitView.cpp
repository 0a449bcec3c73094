/*
 * Passes the figure to the manager's pool, which handles its return.
 */
#include "presentation/pools/PrefabUnitView.h"

#include "presentation/pools/PrefabsManager.h"

void PrefabUnitView::Free() { PrefabsManager::Pool().OnPrefabUnitFreeKind(*this); }
