/*
 * Fills the table of unit types, one row per kind, and answers lookups by kind or by race and
 * level. A row holds text keys worked out from the kind's number, and Name and Descr turn them
 * into text through LSM on each call. The lookup by race and level reduces to the one by kind, and
 * both throw std::out_of_range when there is no such type. The references they return point at the
 * dictionary's own rows, so they must not outlive it.
 */
#include "core/units/UnitsDictionary.h"

#include <stdexcept>

#include "text/LSM.h"

std::string sUnit::Name() const { return LSM::S(name); }
std::string sUnit::Descr() const { return LSM::S(descr); }

std::string UnitAssets::GetUnitTypeDesrcr(UnitType type) {
  switch (type) {
    case UnitType::Melee: return LSM::S(LocalStrings::UnitTypes_Melee_d);
    case UnitType::Distance: return LSM::S(LocalStrings::UnitTypes_Distance_d);
    case UnitType::Planes: return LSM::S(LocalStrings::UnitTypes_Planes_d);
    case UnitType::City: return LSM::S(LocalStrings::UnitTypes_City_d);
  }
  // Reached only by a value outside the four named types, which gives an empty text.
  return {};
}

namespace {

// Relies on LocalStrings listing the name keys in UnitKinds order, two entries apart: Aliens1 is
// kind 5, so its name key lies 10 past Units_Humans1_n. A key inserted or moved in that run shifts
// the text of the kinds after it.
LocalStrings NameKey(UnitKinds k) {
  return static_cast<LocalStrings>(static_cast<int>(LocalStrings::Units_Humans1_n) + 2 * static_cast<int>(k));
}
LocalStrings DescrKey(UnitKinds k) {
  return static_cast<LocalStrings>(static_cast<int>(LocalStrings::Units_Humans1_d) + 2 * static_cast<int>(k));
}

}  // namespace

UnitsDictionary::UnitsDictionary(const UnitAssets* assets) : a(assets) {
  constexpr SurfaceKinds G = SurfaceKinds::Ground, W = SurfaceKinds::Water, M = SurfaceKinds::Mountains,
                         O = SurfaceKinds::Oil, F = SurfaceKinds::Forest;
  using K = UnitKinds;
  using R = RaceKinds;
  using T = UnitType;
  // The four numbers of a row are level, attack distance, full power and speed: Humans4 has level
  // 3, distance 2, power 6 and two steps a move.
  const auto row = [&](K k, R r, T t, int level, int attack, int power, int speed,
                       std::initializer_list<SurfaceKinds> surfaces) {
    dictionary.emplace(k, sUnit(k, r, t, NameKey(k), DescrKey(k), level, attack, power, speed, surfaces));
  };
  const std::initializer_list<SurfaceKinds> all = {G, O, M, W, F};

  row(K::Humans1, R::Humans, T::Melee, 0, 1, 1, 1, {G, O, F});
  row(K::Humans2, R::Humans, T::Melee, 1, 1, 3, 1, {G, O, F});
  row(K::Humans3, R::Humans, T::Distance, 2, 2, 4, 1, {G, O, M, F});
  row(K::Humans4, R::Humans, T::Planes, 3, 2, 6, 2, all);
  row(K::Humans5, R::Humans, T::City, 4, 2, 10, 0, {G, O, M, F});

  row(K::Aliens1, R::Aliens, T::Melee, 0, 1, 2, 1, {G, O, F});
  row(K::Aliens2, R::Aliens, T::Melee, 1, 1, 3, 1, {G, O, F});
  row(K::Aliens3, R::Aliens, T::Planes, 2, 2, 5, 2, all);
  row(K::Aliens4, R::Aliens, T::Planes, 3, 2, 7, 2, all);
  row(K::Aliens5, R::Aliens, T::City, 4, 1, 12, 1, all);

  row(K::Monsters1, R::Monsters, T::Melee, 0, 1, 3, 1, all);
  row(K::Monsters2, R::Monsters, T::Melee, 1, 1, 5, 1, all);
  row(K::Monsters3, R::Monsters, T::Melee, 2, 1, 7, 1, all);
  row(K::Monsters4, R::Monsters, T::Melee, 3, 1, 9, 1, all);
  row(K::Monsters5, R::Monsters, T::City, 4, 0, 12, 0, {G, O, M, F});

  row(K::Robots1, R::Robots, T::Melee, 0, 1, 1, 1, {G, O, F});
  row(K::Robots2, R::Robots, T::Melee, 1, 1, 3, 1, {G, O, F});
  row(K::Robots3, R::Robots, T::Planes, 2, 2, 5, 2, all);
  row(K::Robots4, R::Robots, T::Distance, 3, 2, 8, 1, {G, O, F});
  row(K::Robots5, R::Robots, T::City, 4, 0, 12, 0, {G, O, M, F});

  row(K::Zombiez1, R::Zombiez, T::Melee, 0, 1, 1, 1, {G, O, F});
  row(K::Zombiez2, R::Zombiez, T::Distance, 1, 2, 3, 1, {G, O, F});
  row(K::Zombiez3, R::Zombiez, T::Melee, 2, 1, 5, 1, {G, O, F});
  row(K::Zombiez4, R::Zombiez, T::Planes, 3, 2, 7, 2, all);
  row(K::Zombiez5, R::Zombiez, T::City, 4, 0, 10, 0, {G, O, M, F});

  row(K::Cosmo1, R::Cosmo, T::Distance, 0, 2, 1, 1, {G, O, F});
  row(K::Cosmo2, R::Cosmo, T::Melee, 1, 1, 3, 1, {G, O, F});
  row(K::Cosmo3, R::Cosmo, T::Planes, 2, 2, 5, 2, all);
  row(K::Cosmo4, R::Cosmo, T::Distance, 3, 2, 7, 1, {G, O, M, F});
  row(K::Cosmo5, R::Cosmo, T::City, 4, 0, 12, 0, {G, O, M, F});

  row(K::Atlants1, R::Atlants, T::Distance, 0, 2, 2, 1, {G, O, F, W});
  row(K::Atlants2, R::Atlants, T::Melee, 1, 1, 4, 1, {G, O, F, W});
  row(K::Atlants3, R::Atlants, T::Melee, 2, 1, 6, 1, all);
  row(K::Atlants4, R::Atlants, T::Melee, 3, 1, 10, 1, {G, O, F, W});
  // The one type that stands on water alone; like Aliens5 it is a base that can move.
  row(K::Atlants5, R::Atlants, T::City, 4, 2, 8, 1, {W});
}

const sUnit& UnitsDictionary::GetSUnit(UnitKinds kind) const {
  const auto i = static_cast<std::size_t>(kind);
  // A negative kind turns into a huge index, so the size test stops it too; it and an empty slot
  // fall through to the map.
  if (i < byKind_.size() && byKind_[i]) return *byKind_[i];
  auto it = dictionary.find(kind);
  if (it == dictionary.end()) throw std::out_of_range("no unit kind " + std::to_string(static_cast<int>(kind)));
  return it->second;
}

const sUnit& UnitsDictionary::GetSUnit(RaceKinds race, int level) const {
  // Without this test a wrong level would land in another race: Humans at level 5 gives kind 5,
  // which is Aliens1.
  if (level < 0 || level > 4) throw std::out_of_range("no unit level " + std::to_string(level));
  // Kinds run race by race, level by level, so this is the first match.
  return GetSUnit(UnitKindOf(race, level));
}
