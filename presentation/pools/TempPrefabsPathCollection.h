// The resource paths of the screen contents and of the 35 unit figures.
#pragma once

#include <map>
#include <string>

#include "core/units/PrefabKinds.h"
#include "core/units/UnitEnums.h"

class TempPrefabsPathCollection {
 public:
  TempPrefabsPathCollection();

  // Throws for a kind without a path.
  const std::string& GetPath(PrefabKinds kind) const;
  const std::string& GetPath(UnitKinds kind) const;

  std::map<PrefabKinds, std::string> prefabs;
  std::map<UnitKinds, std::string> prefabsUnits;
};
