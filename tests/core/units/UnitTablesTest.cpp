/*
 * Checks the unit and race dictionaries against expected values written out by hand. Each entry of
 * kRows becomes its own parameterized test, which looks the unit up by kind, compares its fields,
 * and then confirms that the lookup by race and level reaches the same entry. Separate tests cover
 * lookups outside the tables and the seven races. The expected values are independent of the
 * dictionaries, so a balance change has to be made in both places.
 */
#include <gtest/gtest.h>

#include "core/flow/RaceManager.h"
#include "core/flow/UnitsManager.h"
#include "tests/support/World.h"
#include "text/LSM.h"

namespace {

constexpr SurfaceKinds G = SurfaceKinds::Ground, W = SurfaceKinds::Water, M = SurfaceKinds::Mountains,
                       O = SurfaceKinds::Oil, F = SurfaceKinds::Forest;

// Expected values for one unit type. The kind drives the lookup, and race and level must lead back
// to the same entry.
struct Row {
  UnitKinds kind;
  RaceKinds race;
  int level;
  UnitType type;
  // Here attack is compared with attackDistance, not with a damage value.
  int attack, power, speed;
  // Order counts, because vectors are compared element by element: {G, O, F, W} does not equal {G,
  // O, W, F}.
  std::vector<SurfaceKinds> surfaces;
  const char* name;
};

// Shared list for units that can stand on all five surfaces. It must keep the dictionary's order,
// with W before F, unlike the hand-written rows that end in F, W.
const std::vector<SurfaceKinds> kAll = {G, O, M, W, F};

// The 35 unit types as the game's design table lists them.
const Row kRows[] = {
    {UnitKinds::Humans1, RaceKinds::Humans, 0, UnitType::Melee, 1, 1, 1, {G, O, F}, "Soldier"},
    {UnitKinds::Humans2, RaceKinds::Humans, 1, UnitType::Melee, 1, 3, 1, {G, O, F}, "Tank"},
    {UnitKinds::Humans3, RaceKinds::Humans, 2, UnitType::Distance, 2, 4, 1, {G, O, M, F}, "Rocket launcher"},
    {UnitKinds::Humans4, RaceKinds::Humans, 3, UnitType::Planes, 2, 6, 2, kAll, "Fighter"},
    {UnitKinds::Humans5, RaceKinds::Humans, 4, UnitType::City, 2, 10, 0, {G, O, M, F}, "Base"},
    {UnitKinds::Aliens1, RaceKinds::Aliens, 0, UnitType::Melee, 1, 2, 1, {G, O, F}, "Alien"},
    {UnitKinds::Aliens2, RaceKinds::Aliens, 1, UnitType::Melee, 1, 3, 1, {G, O, F}, "Alien monster"},
    {UnitKinds::Aliens3, RaceKinds::Aliens, 2, UnitType::Planes, 2, 5, 2, kAll, "Cruiser"},
    {UnitKinds::Aliens4, RaceKinds::Aliens, 3, UnitType::Planes, 2, 7, 2, kAll, "UFO"},
    {UnitKinds::Aliens5, RaceKinds::Aliens, 4, UnitType::City, 1, 12, 1, kAll, "UFO base"},
    {UnitKinds::Monsters1, RaceKinds::Monsters, 0, UnitType::Melee, 1, 3, 1, kAll, "Larva"},
    {UnitKinds::Monsters2, RaceKinds::Monsters, 1, UnitType::Melee, 1, 5, 1, kAll, "Slug"},
    {UnitKinds::Monsters3, RaceKinds::Monsters, 2, UnitType::Melee, 1, 7, 1, kAll, "Spider"},
    {UnitKinds::Monsters4, RaceKinds::Monsters, 3, UnitType::Melee, 1, 9, 1, kAll, "Dragos"},
    {UnitKinds::Monsters5, RaceKinds::Monsters, 4, UnitType::City, 0, 12, 0, {G, O, M, F}, "Nest"},
    {UnitKinds::Robots1, RaceKinds::Robots, 0, UnitType::Melee, 1, 1, 1, {G, O, F}, "Robot"},
    {UnitKinds::Robots2, RaceKinds::Robots, 1, UnitType::Melee, 1, 3, 1, {G, O, F}, "Killer robot"},
    {UnitKinds::Robots3, RaceKinds::Robots, 2, UnitType::Planes, 2, 5, 2, kAll, "Flyer"},
    {UnitKinds::Robots4, RaceKinds::Robots, 3, UnitType::Distance, 2, 8, 1, {G, O, F}, "Bomber"},
    {UnitKinds::Robots5, RaceKinds::Robots, 4, UnitType::City, 0, 12, 0, {G, O, M, F}, "Factory"},
    {UnitKinds::Zombiez1, RaceKinds::Zombiez, 0, UnitType::Melee, 1, 1, 1, {G, O, F}, "Zombie"},
    {UnitKinds::Zombiez2, RaceKinds::Zombiez, 1, UnitType::Distance, 2, 3, 1, {G, O, F}, "Archer"},
    {UnitKinds::Zombiez3, RaceKinds::Zombiez, 2, UnitType::Melee, 1, 5, 1, {G, O, F}, "Demon"},
    {UnitKinds::Zombiez4, RaceKinds::Zombiez, 3, UnitType::Planes, 2, 7, 2, kAll, "Vampire"},
    {UnitKinds::Zombiez5, RaceKinds::Zombiez, 4, UnitType::City, 0, 10, 0, {G, O, M, F}, "Crypt"},
    {UnitKinds::Cosmo1, RaceKinds::Cosmo, 0, UnitType::Distance, 2, 1, 1, {G, O, F}, "Paratrooper"},
    {UnitKinds::Cosmo2, RaceKinds::Cosmo, 1, UnitType::Melee, 1, 3, 1, {G, O, F}, "Cutter"},
    {UnitKinds::Cosmo3, RaceKinds::Cosmo, 2, UnitType::Planes, 2, 5, 2, kAll, "Jetpack"},
    {UnitKinds::Cosmo4, RaceKinds::Cosmo, 3, UnitType::Distance, 2, 7, 1, {G, O, M, F}, "Walking tank"},
    {UnitKinds::Cosmo5, RaceKinds::Cosmo, 4, UnitType::City, 0, 12, 0, {G, O, M, F}, "Cosmo Base"},
    {UnitKinds::Atlants1, RaceKinds::Atlants, 0, UnitType::Distance, 2, 2, 1, {G, O, F, W}, "Froggy"},
    {UnitKinds::Atlants2, RaceKinds::Atlants, 1, UnitType::Melee, 1, 4, 1, {G, O, F, W}, "Pangolin"},
    {UnitKinds::Atlants3, RaceKinds::Atlants, 2, UnitType::Melee, 1, 6, 1, kAll, "Medusa"},
    {UnitKinds::Atlants4, RaceKinds::Atlants, 3, UnitType::Melee, 1, 10, 1, {G, O, F, W}, "Octopus"},
    {UnitKinds::Atlants5, RaceKinds::Atlants, 4, UnitType::City, 2, 8, 1, {W}, "Whale"},
};

// GoogleTest builds a new fixture for each row, so every row is checked against a freshly built
// World.
class UnitTableTest : public ::testing::TestWithParam<Row> {
 protected:
  World world;
};

TEST_P(UnitTableTest, RowMatchesTheDesign) {
  const Row& r = GetParam();
  const UnitsDictionary& table = *UnitsManager::Instance()->dictionary;
  const sUnit& u = table.GetSUnit(r.kind);
  EXPECT_EQ(u.kind, r.kind);
  // Kinds are numbered in blocks of five per race. A race numbered 3 at level 2 must have kind 3 *
  // 5 + 2 = 17, so reordering either enum breaks this.
  EXPECT_EQ(static_cast<int>(u.kind), static_cast<int>(r.race) * 5 + r.level);
  EXPECT_EQ(u.race, r.race);
  EXPECT_EQ(u.level, r.level);
  EXPECT_EQ(u.unitType, r.type);
  EXPECT_EQ(u.attackDistance, r.attack);
  EXPECT_EQ(u.power, r.power);
  EXPECT_EQ(u.speed, r.speed);
  EXPECT_EQ(u.avSurfaces, r.surfaces);
  // Name and description texts alternate in one run of ids. Kind 17 has its name at 164 + 34 = 198
  // and its description at 199, so a text inserted inside the run shifts the units after it.
  EXPECT_EQ(static_cast<int>(u.name), 164 + 2 * static_cast<int>(r.kind));
  EXPECT_EQ(static_cast<int>(u.descr), 165 + 2 * static_cast<int>(r.kind));
  // Goes through the text lookup, so this also fails when the id is right but the text behind it
  // has changed.
  EXPECT_EQ(u.Name(), r.name);
  // Compares addresses, not contents: both overloads must return a reference to the one stored
  // entry, not to a copy.
  EXPECT_EQ(&table.GetSUnit(r.race, r.level), &u);
}

// Test names must be unique within the suite, which holds because no kind appears twice in kRows.
INSTANTIATE_TEST_SUITE_P(AllTypes, UnitTableTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "Kind" + std::to_string(static_cast<int>(info.param.kind)); });

TEST(UnitTable, LookupsOutsideTheTableAreErrors) {
  World world;
  const UnitsDictionary& table = *UnitsManager::Instance()->dictionary;
  // Level 5 is one past the last. In the race * 5 + level numbering it would be the next race's
  // level 0, so the level needs a range check of its own.
  EXPECT_THROW(table.GetSUnit(RaceKinds::Humans, 5), std::out_of_range);
  EXPECT_THROW(table.GetSUnit(RaceKinds::Humans, -1), std::out_of_range);
  // The 35 kinds run from 0 to 34, which makes 35 the first invalid number.
  EXPECT_THROW(table.GetSUnit(static_cast<UnitKinds>(35)), std::out_of_range);
  EXPECT_THROW(RaceManager::Instance()->dictionary->GetSRace(static_cast<RaceKinds>(9)), std::out_of_range);
}

TEST(RaceTable, PerksRanksAndStartingSciences) {
  World world;
  const RaceDictionary& races = *RaceManager::Instance()->dictionary;
  struct Case {
    RaceKinds race;
    RacePerks perk;
    int minRank;
    ScienceKinds science;
    const char* name;
  };
  // The expected minimum rank rises by one per race in this order, from 0 for Humans to 6 for
  // Atlants. The braced list lives until the loop ends, so binding c by reference is valid.
  for (const Case& c : {Case{RaceKinds::Humans, RacePerks::RocketBase, 0, ScienceKinds::Army2, "Humans"},
                        Case{RaceKinds::Aliens, RacePerks::MovingBase, 1, ScienceKinds::LaserWeapon, "Aliens"},
                        Case{RaceKinds::Monsters, RacePerks::DistanceHeal, 2, ScienceKinds::PoisonFang, "Monsters"},
                        Case{RaceKinds::Robots, RacePerks::RepairUnits, 3, ScienceKinds::ModernMedicine, "Robots"},
                        Case{RaceKinds::Zombiez, RacePerks::Deadness, 4, ScienceKinds::SuperGrowth, "Zombie"},
                        Case{RaceKinds::Cosmo, RacePerks::ContrAvia, 5, ScienceKinds::Contrattack, "Cosmo"},
                        Case{RaceKinds::Atlants, RacePerks::WaterRace, 6, ScienceKinds::WaterPower, "Atlants"}}) {
    const sRace& r = races.GetSRace(c.race);
    EXPECT_EQ(r.perk, c.perk);
    EXPECT_EQ(r.minRank, c.minRank);
    EXPECT_EQ(r.startScience, c.science);
    // The price is the same for the seven races, so it is not a column of Case.
    EXPECT_EQ(r.unitPrice, 3);
    EXPECT_EQ(r.Name(), c.name);
  }
}

}  // namespace
