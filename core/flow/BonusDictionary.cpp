/*
 * Builds the table of bonus kinds once, in the constructor, and answers lookups from it. A row
 * holds only the keys of its texts, which are resolved through LSM on each call. Pictures come
 * from a separate component that picks them with a switch, so a new kind needs both a row and a
 * case there.
 */
#include "core/flow/BonusDictionary.h"

#include <algorithm>
#include <stdexcept>

#include "text/LSM.h"

std::string sBonus::Name() const { return LSM::S(name); }
std::string sBonus::Descr() const { return LSM::S(descr); }

bool sBonus::IsAvSurf(SurfaceKinds s) const { return std::find(avSurf.begin(), avSurf.end(), s) != avSurf.end(); }

BonusDictionary::BonusDictionary() {
  using B = BonusKinds;
  using L = LocalStrings;
  constexpr SurfaceKinds G = SurfaceKinds::Ground, W = SurfaceKinds::Water, M = SurfaceKinds::Mountains,
                         F = SurfaceKinds::Forest;
  // Moving the row leaves its enum key readable. A second row for the same kind would be dropped,
  // since emplace keeps the first.
  const auto add = [this](sBonus row) { dict.emplace(row.kind, std::move(row)); };
  add({B::Heal, 3, {G, M, W, F}, L::Bonuses_Heal_n, L::Bonuses_Heal_d});
  add({B::NewUnit, 2, {G, M, F}, L::Bonuses_NewUnit_n, L::Bonuses_NewUnit_d});
  add({B::Resources, 3, {G, M, W, F}, L::Bonuses_Resources_n, L::Bonuses_Resources_d});
  add({B::Upgrade, 1, {G, M, F}, L::Bonuses_Upgrade_n, L::Bonuses_Upgrade_d});
  add({B::Science, 1, {G, M, F, W}, L::Bonuses_Science_n, L::Bonuses_Science_d});
}

const sBonus& BonusDictionary::GetSBonus(BonusKinds bonus) const {
  auto it = dict.find(bonus);
  if (it == dict.end()) throw std::out_of_range("no bonus kind " + std::to_string(static_cast<int>(bonus)));
  return it->second;
}

const engine::Sprite& BonusAssets::GetSprite(BonusKinds bonus) const {
  switch (bonus) {
    case BonusKinds::NewUnit: return sNewUnit;
    case BonusKinds::Upgrade: return sUpgrade;
    case BonusKinds::Resources: return sResources;
    case BonusKinds::Science: return sScience;
    default: return sHeal;
  }
}
