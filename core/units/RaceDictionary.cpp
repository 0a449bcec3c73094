/*
 * Builds the race table once and indexes it by enum value, so that GetSRace costs an array access
 * instead of a map search. Names and descriptions are looked up from string ids on request.
 */
#include "core/units/RaceDictionary.h"

#include <stdexcept>

#include "text/LSM.h"

std::string sRace::Name() const { return LSM::S(name); }
std::string sRace::Descr() const { return LSM::S(descr); }

RaceDictionary::RaceDictionary() {
  using L = LocalStrings;
  // After the texts come unitPrice, perk, minRank and startScience; the ranks run from 0 to 6
  // without a gap.
  const sRace rows[] = {
      {RaceKinds::Humans, L::Race_Humans_n, L::Race_Humans_d, 3, RacePerks::RocketBase, 0, ScienceKinds::Army2},
      {RaceKinds::Aliens, L::Race_Aliens_n, L::Race_Aliens_d, 3, RacePerks::MovingBase, 1,
       ScienceKinds::LaserWeapon},
      {RaceKinds::Monsters, L::Race_Monsters_n, L::Race_Monsters_d, 3, RacePerks::DistanceHeal, 2,
       ScienceKinds::PoisonFang},
      {RaceKinds::Robots, L::Race_Robots_n, L::Race_Robots_d, 3, RacePerks::RepairUnits, 3,
       ScienceKinds::ModernMedicine},
      {RaceKinds::Zombiez, L::Race_Zombiez_n, L::Race_Zombiez_d, 3, RacePerks::Deadness, 4,
       ScienceKinds::SuperGrowth},
      {RaceKinds::Cosmo, L::Race_Cosmo_n, L::Race_Cosmo_d, 3, RacePerks::ContrAvia, 5, ScienceKinds::Contrattack},
      {RaceKinds::Atlants, L::Race_Atlants_n, L::Race_Atlants_d, 3, RacePerks::WaterRace, 6,
       ScienceKinds::WaterPower},
  };
  for (const sRace& r : rows) dict.emplace(r.kind, r);
  // Done after the map is filled. The pointers lead into dict, so erasing a race there would leave
  // its entry dangling, and each kind must be below the array's size because this index is
  // unchecked.
  for (const auto& [kind, race] : dict) byKind_[static_cast<std::size_t>(kind)] = &race;
}

// Kept apart so that the inline lookup holds just the fast path.
void RaceDictionary::NoRace(RaceKinds kind) {
  throw std::out_of_range("no race " + std::to_string(static_cast<int>(kind)));
}
