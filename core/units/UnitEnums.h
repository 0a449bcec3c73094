// Races, race perks, unit types, surfaces and unit kinds. The values are saved.
#pragma once

enum class RaceKinds { Humans = 0, Aliens = 1, Monsters = 2, Robots = 3, Zombiez = 4, Cosmo = 5, Atlants = 6 };
inline constexpr int kRaceCount = 7;

enum class RacePerks {
  DistanceHeal = 0,
  RocketBase = 1,
  MovingBase = 2,
  RepairUnits = 3,
  Deadness = 4,
  ContrAvia = 5,
  WaterRace = 6
};

enum class UnitType { Melee = 0, Distance = 1, Planes = 2, City = 3 };

enum class SurfaceKinds { Ground = 0, Water = 1, Mountains = 2, Oil = 3, Forest = 4 };
inline constexpr int kSurfaceCount = 5;

// Race x 5 + level; the digit in the name is level + 1.
enum class UnitKinds {
  Humans1, Humans2, Humans3, Humans4, Humans5,
  Aliens1, Aliens2, Aliens3, Aliens4, Aliens5,
  Monsters1, Monsters2, Monsters3, Monsters4, Monsters5,
  Robots1, Robots2, Robots3, Robots4, Robots5,
  Zombiez1, Zombiez2, Zombiez3, Zombiez4, Zombiez5,
  Cosmo1, Cosmo2, Cosmo3, Cosmo4, Cosmo5,
  Atlants1, Atlants2, Atlants3, Atlants4, Atlants5,
};
inline constexpr int kUnitKindCount = 35;
static_assert(static_cast<int>(UnitKinds::Atlants5) == 34);

constexpr UnitKinds UnitKindOf(RaceKinds race, int level) {
  return static_cast<UnitKinds>(static_cast<int>(race) * 5 + level);
}
