#include "presentation/assets/GameArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/flow/PerksManager.h"
#include "core/flow/ScienceManager.h"
#include "presentation/assets/AssetsManager.h"
#include "progress/career/CareerManager.h"
#include "tests/support/World.h"

namespace {

bool Listed(const std::vector<std::string>& all, const engine::Sprite& s) {
  return std::find(all.begin(), all.end(), s.path) != all.end();
}

TEST(GameArtTest, EveryPictureIsARelativeSvgListedOnce) {
  const std::vector<std::string> all = GameArt::AllResourcePaths();
  // 15 surfaces, 5 bonuses, 45 perks, 17 sciences, 5 level badges, 3
  // difficulties, 5 modes, 21 ranks, 5 evil states, 35 figures; on the
  // board 6 frames, 3 derricks, 3 flags, 15 towns, the anomaly, the capture
  // bar, 4 power plates and 4 ground rings (each side's), 2 terrain badges,
  // 3 markers; 11 effect shapes; 24 pictures of the dialogs and controls, the
  // two terrain badges among them;
  // 4 of the screens; 28 of the battle map, its HUD and its overlay; 16 of the
  // menus (the menu button, two language arrows, two sound switches, the
  // credits and privacy icons, the race card, three pieces of the experience
  // bar, and the menu and perks buttons and three goals the map shows too);
  // and the red menu button, the title ribbon and the value plate.
  EXPECT_EQ(all.size(), 277u);
  EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
  for (const std::string& p : all) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(p.ends_with(".svg"));
    EXPECT_NE(p.front(), '/');
    EXPECT_EQ(p.find(".."), std::string::npos);
  }
}

TEST(GameArtTest, HoldersNameTheCataloguePictures) {
  SurfaceAssets surfaces;
  BonusAssets bonuses;
  PerksAssets perks;
  ScienceAssets sciences;
  UnitAssets units;
  DifAssets difs;
  GameModeAssets modes;
  RanksAssets ranks;
  AssetsAI ai;
  GameArt::Fill(surfaces);
  GameArt::Fill(bonuses);
  GameArt::Fill(perks);
  GameArt::Fill(sciences);
  GameArt::Fill(units);
  GameArt::Fill(difs);
  GameArt::Fill(modes);
  GameArt::Fill(ranks);
  GameArt::Fill(ai);
  const std::vector<std::pair<engine::Sprite, std::string>> cases = {
      {surfaces.GetSprite(SurfaceKinds::Ground, 0), "board/surfaces/ground_0.svg"},
      {surfaces.GetSprite(SurfaceKinds::Forest, 2), "board/surfaces/forest_2.svg"},
      {surfaces.GetSprite(SurfaceKinds::Oil, 1), "board/surfaces/oil_1.svg"},
      {bonuses.GetSprite(BonusKinds::Resources), "board/bonus/resources.svg"},
      {bonuses.GetSprite(BonusKinds::NewUnit), "board/bonus/newunit.svg"},
      {perks.sDownGradeActive, "perks/downgrade_active.svg"},
      {perks.sNuclearBombPassive, "perks/nuclearbomb_passive.svg"},
      {perks.sTreasonChosen, "perks/treason_chosen.svg"},
      {sciences.sPilotsEducation, "sciences/pilotseducation.svg"},
      {sciences.sScienceBreakthrough, "sciences/sciencebreakthrough.svg"},
      {units.icons.at(4), "ui/levels/level4.svg"},
      {difs.GetImage(DifKinds::Hard), "ui/dif_hard.svg"},
      {modes.GetIcon(GameModes::Towns), "modes/towns.svg"},
      {modes.GetIcon(GameModes::OilCapture), "modes/oilcapture.svg"},
      {ranks.sRank0, "ranks/rank0.svg"},
      {ranks.sRank6Red, "ranks/rank6_red.svg"},
      {ranks.sRank3Green, "ranks/rank3_green.svg"},
      {ai.Get_sAIEvilState(3), "ui/evil/evil3.svg"},
      {{GameArt::FigurePicture(UnitKinds::Zombiez3)}, "UnitAnims/Zombies/3/Zombie3.svg"},
  };
  for (const auto& [sprite, path] : cases) EXPECT_EQ(sprite.path, path);
  EXPECT_EQ(units.icons.size(), 5u);
  for (SurfaceKinds k : {SurfaceKinds::Ground, SurfaceKinds::Water, SurfaceKinds::Mountains, SurfaceKinds::Oil,
                         SurfaceKinds::Forest}) {
    EXPECT_EQ(surfaces.GetSprites(k).size(), 3u);
  }
}

// Read back through the game's own tables, so a field the filler forgot or a
// picture given to two rows shows.
TEST(GameArtTest, EveryPerkScienceAndRankRowHasItsOwnListedPictures) {
  World world;
  const std::vector<std::string> all = GameArt::AllResourcePaths();
  std::set<std::string> seen;
  auto check = [&](const engine::Sprite& s) {
    SCOPED_TRACE(s.path);
    EXPECT_TRUE(Listed(all, s));
    EXPECT_TRUE(seen.insert(s.path).second) << "used twice";
  };
  for (PerksKinds k : PerksManager::Instance()->dict->Order()) {
    const sPerk& p = PerksManager::Instance()->dict->Get(k);
    check(p.imageActive);
    check(p.imagePassive);
    check(p.imageChosen);
  }
  for (ScienceKinds k : ScienceManager::Instance()->scienceDict->Order()) {
    check(ScienceManager::Instance()->scienceDict->GetSScience(k).image);
  }
  for (const Rank& r : CareerManager::Instance()->ranksDictionary->ranks) {
    check(r.image);
    check(r.imageGreen);
    check(r.imageRed);
    EXPECT_NE(r.tColor, engine::Color{}) << "rank " << r.num << " has no colour of its own";
  }
  EXPECT_EQ(seen.size(), 45u + 17u + 21u);
}

TEST(AssetsAITest, EachEvilStateHasItsPictureColourAndName) {
  World world;
  const AssetsAI& ai = *AssetsManager::Instance()->ai;
  const char* names[] = {"QUIET", "WORRY", "ALARM", "PANIC", "CHAOS"};
  std::set<std::string> pictures;
  for (int i = 0; i < AssetsAI::kEvilStates; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ai.Get_tAIEvilState(i), names[i]);
    pictures.insert(ai.Get_sAIEvilState(i).path);
    if (i > 0) {
      EXPECT_NE(ai.Get_cAIEvilState(i), ai.Get_cAIEvilState(i - 1));
    }
  }
  EXPECT_EQ(pictures.size(), 5u);
}

TEST(AssetsAITest, AStateOutsideTheFiveOrOneTheSceneLeftOutThrows) {
  AssetsAI ai;
  GameArt::Fill(ai);
  for (int bad : {-1, 5}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(ai.Get_sAIEvilState(bad), std::out_of_range);
    EXPECT_THROW(ai.Get_cAIEvilState(bad), std::out_of_range);
    EXPECT_THROW(ai.Get_tAIEvilState(bad), std::out_of_range);
  }
  ai.c_AIEvilStates.pop_back();
  EXPECT_THROW(ai.Get_cAIEvilState(4), std::out_of_range);
  EXPECT_NO_THROW(ai.Get_sAIEvilState(4));
}

TEST(AssetsColorsTest, VictoryAndDefeatAreToldApart) {
  World world;
  const AssetsColors& colors = *AssetsManager::Instance()->colors;
  EXPECT_NE(colors.Win, colors.Fail);
  EXPECT_EQ(colors.Win.a, 1.0f);
  EXPECT_EQ(colors.Fail.a, 1.0f);
}

}  // namespace
