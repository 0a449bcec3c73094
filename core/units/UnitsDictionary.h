// The 35 unit types: seven races by five levels.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/units/UnitEnums.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "text/LocalStrings.h"

struct sUnit {
  sUnit(UnitKinds kind, RaceKinds race, UnitType unitType, LocalStrings name, LocalStrings descr, int level,
        int attackDistance, int power, int speed, std::initializer_list<SurfaceKinds> surfaces)
      : kind(kind),
        race(race),
        level(level),
        unitType(unitType),
        attackDistance(attackDistance),
        power(power),
        speed(speed),
        avSurfaces(surfaces),
        name(name),
        descr(descr) {
    for (SurfaceKinds s : surfaces) avSurfaceBits_ |= Bit(s);
  }

  UnitKinds kind;
  RaceKinds race;
  int level;  // 0..4; 4 is the base
  UnitType unitType;
  int attackDistance;  // 0: cannot attack
  int power;           // full power
  int speed;           // steps per move; 0: cannot move
  std::vector<SurfaceKinds> avSurfaces;
  LocalStrings name;
  LocalStrings descr;

  // Asked for every cell of every marking: the same set as bits.
  bool IsAvSurf(SurfaceKinds s) const { return (avSurfaceBits_ & Bit(s)) != 0; }
  std::string Name() const;
  std::string Descr() const;

 private:
  static constexpr std::uint32_t Bit(SurfaceKinds s) { return std::uint32_t{1} << static_cast<int>(s); }
  std::uint32_t avSurfaceBits_ = 0;
};

// The editor-set unit pictures (the figures are loaded by resource path).
class UnitAssets : public engine::Component {
 public:
  std::vector<engine::Sprite> icons;  // one picture per unit level

  // The picture of a level; a level without one throws std::out_of_range.
  const engine::Sprite& GetSLevel(int level) const { return icons.at(static_cast<std::size_t>(level)); }
  // "Infantry", "Artillery", "Aviation" or "Base"; nothing calls it.
  static std::string GetUnitTypeDesrcr(UnitType type);
};

class UnitsDictionary {
 public:
  explicit UnitsDictionary(const UnitAssets* assets = nullptr);
  // The kinds' index points into this dictionary's own rows.
  UnitsDictionary(const UnitsDictionary&) = delete;
  UnitsDictionary& operator=(const UnitsDictionary&) = delete;

  const sUnit& GetSUnit(UnitKinds kind) const;
  // The type of a race at a level; the level must be 0..4.
  const sUnit& GetSUnit(RaceKinds race, int level) const;
  void Add(const sUnit& unit) {
    const auto at = dictionary.insert_or_assign(unit.kind, unit).first;
    const auto i = static_cast<std::size_t>(unit.kind);
    if (i < byKind_.size()) byKind_[i] = &at->second;
  }

  const UnitAssets* a = nullptr;
  std::map<UnitKinds, sUnit> dictionary;

 private:
  // The rows by kind, for the lookups every marking and power query makes;
  // map entries stay where they are.
  std::array<const sUnit*, kUnitKindCount> byKind_{};
};
