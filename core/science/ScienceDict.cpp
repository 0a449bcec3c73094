/*
 * Builds the science table once, in the constructor, and answers lookups from it. Each row goes
 * into a map for access by kind and its kind into a separate list, because the map sorts by enum
 * value while the research menu order depends on the order of the add calls. Texts are kept as
 * string ids and turned into words on request.
 */
#include "core/science/ScienceDict.h"

#include <algorithm>
#include <stdexcept>

#include "text/LSM.h"

// Looked up on each call, so the row itself holds no translated text.
std::string sScience::Name() const { return LSM::S(name); }
std::string sScience::Descr() const { return LSM::S(descr); }

// An empty race list means no restriction, which is how the Army rows and Contrattack are open to
// every race.
bool sScience::IsAvFoRace(RaceKinds race) const {
  return avRaces.empty() || std::find(avRaces.begin(), avRaces.end(), race) != avRaces.end();
}

ScienceDict::ScienceDict(const ScienceAssets& a) {
  using K = ScienceKinds;
  using L = LocalStrings;
  constexpr RaceKinds Hu = RaceKinds::Humans, Al = RaceKinds::Aliens, Mo = RaceKinds::Monsters,
                      Ro = RaceKinds::Robots, Zo = RaceKinds::Zombiez, Co = RaceKinds::Cosmo, At = RaceKinds::Atlants;
  // The kind is listed before the row is moved from. A second row of the same kind would be
  // dropped by emplace yet listed twice in order_, so kinds must be unique.
  const auto add = [this](sScience row) {
    order_.push_back(row.kind);
    dict.emplace(row.kind, std::move(row));
  };
  // The number is minLevel, followed by the prerequisite and the races. Both conditions must hold:
  // Army3 needs 1 known science and Army2 among them.
  add({K::Army2, L::Science_Army2_n, L::Science_Army2_d, a.sArmy2, 0, K::None, {}});
  add({K::Army3, L::Science_Army3_n, L::Science_Army3_d, a.sArmy3, 1, K::Army2, {}});
  add({K::Army4, L::Science_Army4_n, L::Science_Army4_d, a.sArmy4, 2, K::Army3, {}});
  add({K::Army5, L::Science_Army5_n, L::Science_Army5_d, a.sArmy5, 3, K::Army4, {}});
  add({K::LaserWeapon, L::Science_LaserWeapon_n, L::Science_LaserWeapon_d, a.sLaserWeapon, 0, K::None,
       {Al, Co, Hu, Ro}});
  add({K::SuperBombs, L::Science_SuperBombs_n, L::Science_SuperBombs_d, a.sSuperBombs, 1, K::LaserWeapon,
       {Al, Co, Hu, Ro, At}});
  add({K::PilotsEducation, L::Science_PilotsEducation_n, L::Science_PilotsEducation_d, a.sPilotsEducation, 2,
       K::Army3, {Al, Co, Hu, Ro, Zo}});
  // Three known sciences are not enough by themselves; Army3 must be one of them.
  add({K::Contrattack, L::Science_Contrattack_n, L::Science_Contrattack_d, a.sContrattack, 3, K::Army3, {}});
  add({K::Mountains, L::Science_Mountains_n, L::Science_Mountains_d, a.sMountains, 0, K::None,
       {Al, Co, Hu, Ro, At}});
  add({K::Ships, L::Science_Ships_n, L::Science_Ships_d, a.sShips, 1, K::Mountains, {Al, Co, Hu, Ro}});
  add({K::ModernMedicine, L::Science_ModernMedicine_n, L::Science_ModernMedicine_d, a.sModernMedicine, 2, K::Army2,
       {Al, Co, Hu, Ro, At}});
  add({K::AncientPower, L::Science_AncientPower_n, L::Science_AncientPower_d, a.sAncientPower, 0, K::None,
       {Mo, Zo}});
  add({K::WaterPower, L::Science_WaterPower_n, L::Science_WaterPower_d, a.sWaterPower, 1, K::AncientPower,
       {Mo, Zo, At}});
  add({K::PoisonFang, L::Science_PoisonFang_n, L::Science_PoisonFang_d, a.sPoisonFang, 2, K::AncientPower,
       {Mo, Zo, At}});
  add({K::SuperGrowth, L::Science_SuperGrowth_n, L::Science_SuperGrowth_d, a.sSuperGrowth, 3, K::ModernMedicine,
       {Al, Co, Hu, Ro, Mo, Zo, At}});
  add({K::ScienceBreakthrough, L::Science_ScienceBreakthrough_n, L::Science_ScienceBreakthrough_d,
       a.sScienceBreakthrough, 4, K::Army3, {Al, Co, Hu, Ro, At}});
  // Twenty is more than the 16 other rows, so a side that learns each science once gets Win
  // through IsAvWinScience and not through this row's minLevel.
  add({K::Win, L::Science_Win_n, L::Science_Win_d, a.sWin, 20, K::None, {Al, Co, Hu, Ro, Zo, Mo, At}});
}

// The reference points into the map and stays valid as long as its row is there.
const sScience& ScienceDict::GetSScience(ScienceKinds kind) const {
  auto it = dict.find(kind);
  if (it == dict.end()) throw std::out_of_range("no science " + std::to_string(static_cast<int>(kind)));
  return it->second;
}
