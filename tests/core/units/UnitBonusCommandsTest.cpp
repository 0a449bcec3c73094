/*
 * Checks what terrain and research add to a unit's stored power, and that Power() is the sum of
 * the three. Each case puts one human-side unit on (2, 2), sets the surface, the research and the
 * stored power, and reads both bonuses separately before the total.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "core/players/Player.h"
#include "core/units/UnitBonusCommands.h"
#include "tests/support/World.h"

namespace {

struct BonusCase {
  const char* name;
  RaceKinds race;
  int level;
  SurfaceKinds surface;
  // Puts water on (1, 3), which touches the unit's cell at a corner, so a diagonal neighbour has
  // to count as beside.
  bool waterNear;
  int stored;
  GameModes mode;
  ScienceKinds science;  // learned on top of the race's own; None for nothing
  int terBonus;
  int scienceBonus;
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class BonusTest : public ::testing::TestWithParam<BonusCase> {
 protected:
  World world;
};

TEST_P(BonusTest, TerrainAndResearchAddToPower) {
  const BonusCase& c = GetParam();
  world.SetupSides(c.race, c.race == RaceKinds::Humans ? RaceKinds::Aliens : RaceKinds::Humans, c.mode);
  if (c.science != ScienceKinds::None) world.human().scienceCollection.Add(c.science);
  world.SetSurface(2, 2, c.surface);
  if (c.waterNear) world.SetSurface(1, 3, SurfaceKinds::Water);
  Unit& u = world.Put(world.human(), c.level, 2, 2);
  // Set before the bonuses are read, because the terrain bonus depends on it: water costs a stored
  // 3 one point but leaves a stored 1 alone.
  u.power.power = c.stored;
  EXPECT_EQ(UnitBonusCommands::GetUnitTerrBonus(u), c.terBonus);
  EXPECT_EQ(UnitBonusCommands::GetUnitScienceBonus(u), c.scienceBonus);
  EXPECT_EQ(u.power.Power(), c.stored + c.terBonus + c.scienceBonus);
}

constexpr auto G = SurfaceKinds::Ground;
constexpr auto W = SurfaceKinds::Water;
constexpr auto M = SurfaceKinds::Mountains;
constexpr auto None = ScienceKinds::None;

// Atlants turn the water rule round. With 4 stored, one has power 5 on water, 4 beside it and 3
// away from it. Research changes terrain only where it says so: Ships lifts the human's water
// penalty to 0, and AncientPower raises the mountain bonus from 1 to 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, BonusTest,
    ::testing::Values(
        BonusCase{"WaterCostsOne", RaceKinds::Humans, 3, W, false, 3, GameModes::Survival, None, -1, 0},
        BonusCase{"WaterSparesStoredPowerOne", RaceKinds::Humans, 3, W, false, 1, GameModes::Survival, None, 0, 0},
        BonusCase{"ShipsTakeTheWaterPenaltyAway", RaceKinds::Humans, 3, W, false, 3, GameModes::Science,
                  ScienceKinds::Ships, 0, 0},
        BonusCase{"MountainsGiveOne", RaceKinds::Humans, 2, M, false, 4, GameModes::Survival, None, 1, 0},
        BonusCase{"AncientPowerGivesThreeOnMountains", RaceKinds::Humans, 2, M, false, 4, GameModes::Science,
                  ScienceKinds::AncientPower, 3, 0},
        BonusCase{"OilGivesNothing", RaceKinds::Humans, 0, SurfaceKinds::Oil, false, 1, GameModes::Survival, None, 0,
                  0},
        BonusCase{"ForestGivesNothing", RaceKinds::Humans, 0, SurfaceKinds::Forest, false, 1, GameModes::Survival,
                  None, 0, 0},
        BonusCase{"AtlantOnWaterGainsOne", RaceKinds::Atlants, 1, W, false, 4, GameModes::Survival, None, 1, 0},
        BonusCase{"AtlantBesideWaterKeepsItsPower", RaceKinds::Atlants, 1, G, true, 4, GameModes::Survival, None, 0,
                  0},
        BonusCase{"AtlantAwayFromWaterLosesOne", RaceKinds::Atlants, 1, G, false, 4, GameModes::Survival, None, -1,
                  0},
        BonusCase{"LaserWeaponArmsMelee", RaceKinds::Humans, 1, G, false, 3, GameModes::Science,
                  ScienceKinds::LaserWeapon, 0, 1},
        BonusCase{"LaserWeaponSkipsDistanceUnits", RaceKinds::Humans, 2, G, false, 4, GameModes::Science,
                  ScienceKinds::LaserWeapon, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Bonus, AUnitOffTheBoardHasNoTerrainBonus) {
  World world;
  world.SetupSides(RaceKinds::Atlants, RaceKinds::Humans);
  Unit& u = world.Put(world.human(), 1, 2, 2);
  // The cell is reached through the unit's own place, so it is emptied before that place is
  // cleared. An atlant is used because on dry ground it would otherwise get -1.
  u.place.cell->place.RemUnit();
  u.place.Clear();
  EXPECT_EQ(UnitBonusCommands::GetUnitTerrBonus(u), 0);
}

}  // namespace
