/*
 * Compares the table of resource paths with a full list written out by hand, for screens and for
 * unit figures. The pool's loader finds resources by such paths, so a wrong entry would show up
 * only when that screen or figure is first requested.
 */
#include "presentation/pools/TempPrefabsPathCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(TempPrefabsPathCollectionTest, EveryScreenAndFigureHasItsResourcePath) {
  const TempPrefabsPathCollection paths;
  // Written out in full because the names follow no single rule: some end in Prefab, some in
  // Screen, and SelectRaceScreen maps to SelectRacePrefab.
  const std::vector<std::pair<PrefabKinds, std::string>> screens = {
      {PrefabKinds::SelectRaceScreen, "Screens/SelectRacePrefab"},
      {PrefabKinds::MainMenuScreen, "Screens/MainMenuPrefab"},
      {PrefabKinds::CareerScreen, "Screens/CareerScreenPrefab"},
      {PrefabKinds::BattleResultScreen, "Screens/BattleResultScreen"},
      {PrefabKinds::BattleResultCareerScreen, "Screens/BattleResultCareerScreen"},
      {PrefabKinds::WinFailMapAnim, "Screens/WinFailAnimPrefab"},
  };
  // Seven races with five figures each, 35 in all. The folder is plural and the file singular, as
  // in Humans/1/Human1, and the Zombiez kinds use a folder spelled Zombies.
  const std::vector<std::pair<UnitKinds, std::string>> figures = {
      {UnitKinds::Humans1, "UnitAnims/Humans/1/Human1"},
      {UnitKinds::Humans2, "UnitAnims/Humans/2/Human2"},
      {UnitKinds::Humans3, "UnitAnims/Humans/3/Human3"},
      {UnitKinds::Humans4, "UnitAnims/Humans/4/Human4"},
      {UnitKinds::Humans5, "UnitAnims/Humans/5/Human5"},
      {UnitKinds::Aliens1, "UnitAnims/Aliens/1/Alien1"},
      {UnitKinds::Aliens2, "UnitAnims/Aliens/2/Alien2"},
      {UnitKinds::Aliens3, "UnitAnims/Aliens/3/Alien3"},
      {UnitKinds::Aliens4, "UnitAnims/Aliens/4/Alien4"},
      {UnitKinds::Aliens5, "UnitAnims/Aliens/5/Alien5"},
      {UnitKinds::Monsters1, "UnitAnims/Monsters/1/Monster1"},
      {UnitKinds::Monsters2, "UnitAnims/Monsters/2/Monster2"},
      {UnitKinds::Monsters3, "UnitAnims/Monsters/3/Monster3"},
      {UnitKinds::Monsters4, "UnitAnims/Monsters/4/Monster4"},
      {UnitKinds::Monsters5, "UnitAnims/Monsters/5/Monster5"},
      {UnitKinds::Robots1, "UnitAnims/Robots/1/Robot1"},
      {UnitKinds::Robots2, "UnitAnims/Robots/2/Robot2"},
      {UnitKinds::Robots3, "UnitAnims/Robots/3/Robot3"},
      {UnitKinds::Robots4, "UnitAnims/Robots/4/Robot4"},
      {UnitKinds::Robots5, "UnitAnims/Robots/5/Robot5"},
      {UnitKinds::Zombiez1, "UnitAnims/Zombies/1/Zombie1"},
      {UnitKinds::Zombiez2, "UnitAnims/Zombies/2/Zombie2"},
      {UnitKinds::Zombiez3, "UnitAnims/Zombies/3/Zombie3"},
      {UnitKinds::Zombiez4, "UnitAnims/Zombies/4/Zombie4"},
      {UnitKinds::Zombiez5, "UnitAnims/Zombies/5/Zombie5"},
      {UnitKinds::Cosmo1, "UnitAnims/Cosmo/1/Cosmo1"},
      {UnitKinds::Cosmo2, "UnitAnims/Cosmo/2/Cosmo2"},
      {UnitKinds::Cosmo3, "UnitAnims/Cosmo/3/Cosmo3"},
      {UnitKinds::Cosmo4, "UnitAnims/Cosmo/4/Cosmo4"},
      {UnitKinds::Cosmo5, "UnitAnims/Cosmo/5/Cosmo5"},
      {UnitKinds::Atlants1, "UnitAnims/Atlants/1/Atlant1"},
      {UnitKinds::Atlants2, "UnitAnims/Atlants/2/Atlant2"},
      {UnitKinds::Atlants3, "UnitAnims/Atlants/3/Atlant3"},
      {UnitKinds::Atlants4, "UnitAnims/Atlants/4/Atlant4"},
      {UnitKinds::Atlants5, "UnitAnims/Atlants/5/Atlant5"},
  };
  // GetPath() is called with both enum types, and each has its own table in the collection.
  for (const auto& [kind, path] : screens) EXPECT_EQ(paths.GetPath(kind), path);
  for (const auto& [kind, path] : figures) EXPECT_EQ(paths.GetPath(kind), path);
  // The loops prove that the listed kinds are present. As no kind is listed twice, equal sizes
  // also prove that the tables hold nothing else, so a newly added path must be listed here too.
  EXPECT_EQ(paths.prefabs.size(), screens.size());
  EXPECT_EQ(paths.prefabsUnits.size(), figures.size());
  // A kind without a path raises an error instead of giving an empty path.
  EXPECT_THROW(paths.GetPath(PrefabKinds::AnimHeal), std::out_of_range);
}

}  // namespace
