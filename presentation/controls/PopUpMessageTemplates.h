// The templates of the pooled floating labels: a unit's power change
// (UnitMessageView) and the cells' oil, town and anomaly numbers, each with
// its icon. Listed once with the scene, before the pools' manager initialises.
#pragma once

#include "presentation/pools/PrefabsAssets.h"

void AddPopUpMessageTemplates(PrefabsAssets& assets);
