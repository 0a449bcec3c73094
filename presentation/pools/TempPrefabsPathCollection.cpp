/*
 * Fills two lookup tables when constructed, one from screen content kinds to resource paths and
 * one from unit kinds to figure paths, and answers lookups from them. The screen paths are written
 * out, while the figure paths are put together from a race's folder and name and a level number.
 * Both lookups hand out a reference to the string held in the map, so it stays valid only while
 * that entry does.
 */
#include "presentation/pools/TempPrefabsPathCollection.h"

#include <stdexcept>

namespace {

struct RaceFolder {
  const char* folder;
  const char* name;
};

// In race order; the figure of level l is ".../<l + 1>/<name><l + 1>".
constexpr RaceFolder kRaceFolders[kRaceCount] = {
    {"Humans", "Human"},   {"Aliens", "Alien"}, {"Monsters", "Monster"}, {"Robots", "Robot"},
    {"Zombies", "Zombie"}, {"Cosmo", "Cosmo"},  {"Atlants", "Atlant"},
};

}  // namespace

TempPrefabsPathCollection::TempPrefabsPathCollection() {
  prefabs = {
      {PrefabKinds::SelectRaceScreen, "Screens/SelectRacePrefab"},
      {PrefabKinds::MainMenuScreen, "Screens/MainMenuPrefab"},
      {PrefabKinds::CareerScreen, "Screens/CareerScreenPrefab"},
      {PrefabKinds::BattleResultScreen, "Screens/BattleResultScreen"},
      {PrefabKinds::BattleResultCareerScreen, "Screens/BattleResultCareerScreen"},
      {PrefabKinds::WinFailMapAnim, "Screens/WinFailAnimPrefab"},
  };
  // The race number is both the index into kRaceFolders and the value cast to RaceKinds, so the
  // two orders must agree. Race 0 at level 0 gives "UnitAnims/Humans/1/Human1", race 6 at level 4
  // gives "UnitAnims/Atlants/5/Atlant5".
  for (int race = 0; race < kRaceCount; ++race) {
    for (int level = 0; level < 5; ++level) {
      const RaceFolder& r = kRaceFolders[race];
      const std::string n = std::to_string(level + 1);
      prefabsUnits[UnitKindOf(static_cast<RaceKinds>(race), level)] =
          std::string("UnitAnims/") + r.folder + "/" + n + "/" + r.name + n;
    }
  }
}

const std::string& TempPrefabsPathCollection::GetPath(PrefabKinds kind) const {
  // Looked up with find, as operator[] would add an empty path for an unknown kind.
  auto it = prefabs.find(kind);
  if (it == prefabs.end()) {
    throw std::out_of_range("no resource path for the pooled kind " + std::to_string(static_cast<int>(kind)));
  }
  return it->second;
}

const std::string& TempPrefabsPathCollection::GetPath(UnitKinds kind) const {
  auto it = prefabsUnits.find(kind);
  if (it == prefabsUnits.end()) {
    throw std::out_of_range("no figure path for the unit kind " + std::to_string(static_cast<int>(kind)));
  }
  return it->second;
}
