/*
 * Applies each bonus kind through BonusManager::ProcessBonus and checks the taker, the cell, the
 * side's holdings and the sound played. A test starts a battle, puts a unit next to a cell, lays
 * the bonus there and calls the processing directly, without a move command. The taker normally
 * ends up on the bonus cell; with NewUnit it stays behind and the newcomer stands there. Bus
 * subscriptions record messages, and a scripted draw fixes the newcomer's level.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/flow/BonusManager.h"
#include "core/messages/MessageKinds.h"
#include "core/units/UnitCommonCommands.h"
#include "core/units/UnitPlaceCommands.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

void Take(BonusKinds bonus, Cell& cell, Unit& unit) { BonusManager::Instance()->ProcessBonus(bonus, cell, unit); }

// A derrick under the unit, one turn short of being taken by its side.
CellOilDerrick& DerrickBeingTaken(Unit& u) {
  // The derrick appears under a unit that already stands there, so the unit is placed on its own
  // cell again to register the capture. The countdown is set last so that placing cannot overwrite
  // it.
  Cell& c = *u.place.cell;
  c.place.CreateDerrick();
  UnitPlaceCommands::PlaceNow(u, c);
  c.place.oilDerrick->stepsTillCapture = 1;
  return *c.place.oilDerrick;
}

class BonusEffects : public ::testing::Test {
 protected:
  // TEST_F builds the fixture without arguments and so gets Survival; a derived fixture can pass
  // another mode.
  explicit BonusEffects(GameModes mode = GameModes::Survival) {
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, mode);
  }
  Cell& Bonus(int x, int y, BonusKinds kind) {
    world.cell(x, y).place.SetBonus(kind);
    return world.cell(x, y);
  }
  World world;
};

TEST_F(BonusEffects, HealMovesTheUnitOntoTheCellAndRestoresIt) {
  Unit& u = world.Put(world.human(), 2, 1, 1);
  // Power is lowered to 1 so that the expected gain is the full value less 1, sent in a single
  // message.
  u.power.power = 1;
  Cell& cell = Bonus(1, 2, BonusKinds::Heal);
  std::vector<int> gains;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_UNIT_POWER_CHANGE, [&](Unit*, int gain) { gains.push_back(gain); });

  Take(BonusKinds::Heal, cell, u);
  EXPECT_EQ(u.place.cell, &cell);
  EXPECT_FALSE(world.cell(1, 1).place.HasUnit());
  EXPECT_FALSE(cell.place.HasBonus());
  EXPECT_EQ(u.power.power, u.props.sUnit->power);
  EXPECT_EQ(gains, (std::vector<int>{u.props.sUnit->power - 1}));
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Heal}));
}

TEST_F(BonusEffects, NewUnitBringsALowUnitOfTheTakersSideWhileTheTakerStays) {
  const struct {
    bool human;
    int level;
    int countdownAfter;  // the taker's own unfinished capture
  } cases[] = {{true, 0, 3}, {true, 2, 3}, {false, 1, 1}};
  for (const auto& c : cases) {
    // A World per case keeps the unit counts and sounds of one case out of the next.
    World w;
    w.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::OilCapture);
    w.cell(4, 0).place.CreateDerrick();  // keeps the battle open
    Player& side = c.human ? w.human() : w.opponent();
    Unit& taker = w.Put(side, 3, 2, 2);
    CellOilDerrick& derrick = DerrickBeingTaken(taker);
    Cell& cell = w.cell(2, 3);
    cell.place.SetBonus(BonusKinds::NewUnit);

    engine::Random::Script({c.level});
    // With the extra true, used for the opponent, the countdown stays at 1; the human's call
    // without it ends at 3, although both takers remain on (2,2).
    if (c.human) {
      BonusManager::Instance()->ProcessBonus(BonusKinds::NewUnit, cell, taker);
    } else {
      BonusManager::Instance()->ProcessBonus(BonusKinds::NewUnit, cell, taker, true);
    }
    EXPECT_EQ(engine::Random::ScriptedLeft(), 0u);
    EXPECT_EQ(taker.place.cell, &w.cell(2, 2));
    ASSERT_TRUE(cell.place.HasUnit());
    EXPECT_EQ(cell.place.unit->props.Level(), c.level);
    EXPECT_EQ(UnitCommonCommands::GetPlayer(*cell.place.unit), &side);
    EXPECT_EQ(side.units.units.size(), 2u);
    EXPECT_FALSE(cell.place.HasBonus());
    EXPECT_EQ(derrick.stepsTillCapture, c.countdownAfter);
    EXPECT_EQ(w.sounds.played, (std::vector<Sounds>{Sounds::NewUnit}));
  }
  // The level is drawn from [0, 3): no base, no level 3.
  World w;
  w.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Survival);
  Unit& taker = w.Put(w.human(), 1, 0, 0);
  w.cell(0, 1).place.SetBonus(BonusKinds::NewUnit);
  // The value 3 lies just outside the range, so the draw throws; clearing the script afterwards
  // keeps a leftover value from reaching later tests.
  engine::Random::Script({3});
  EXPECT_THROW(Take(BonusKinds::NewUnit, w.cell(0, 1), taker), std::logic_error);
  engine::Random::ClearScript();
}

TEST_F(BonusEffects, ResourcesFillTheSidesEnergyForANewUnitAtOnce) {
  for (Player* side : {&world.human(), &world.opponent()}) {
    Unit& u = world.Put(*side, 1, 3, 1);
    Cell& cell = Bonus(3, 2, BonusKinds::Resources);
    side->energy.cur = 0;
    int updates = 0;
    engine::Subscriptions subs(world.engine().bus());
    subs.Add(MessageKinds::UPDATE_INTERFACE, [&] { ++updates; });
    world.sounds.played.clear();

    Take(BonusKinds::Resources, cell, u);
    EXPECT_TRUE(side->energy.IsAvNewUnit());
    EXPECT_EQ(side->energy.cur, side->energy.Max());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(u.place.cell, &cell);
    EXPECT_FALSE(cell.place.HasBonus());
    EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Resources}));
    // Both sides use the same cells, so the first unit has to leave (3,2) before the second pass
    // lays its bonus there.
    UnitCommonCommands::DestroyUnit(u);
  }
}

class ScienceBonus : public BonusEffects {
 protected:
  ScienceBonus() : BonusEffects(GameModes::Science) {}
};

TEST_F(ScienceBonus, AddsThreePointsToTheTakersSideWhateverItHolds) {
  Unit& u = world.Put(world.opponent(), 1, 2, 4);
  Cell& cell = Bonus(2, 3, BonusKinds::Science);
  // A start other than zero tells adding from setting: 40 + 3 = 43.
  world.opponent().scienceCounter.curPoints = 40;
  std::vector<Player*> ups;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_SCIENCE_COUNTER_UP, [&](Player* p) { ups.push_back(p); });

  Take(BonusKinds::Science, cell, u);
  EXPECT_EQ(world.opponent().scienceCounter.curPoints, 43);
  EXPECT_EQ(world.human().scienceCounter.curPoints, 0);
  EXPECT_EQ(ups, (std::vector<Player*>{&world.opponent()}));
  EXPECT_EQ(u.place.cell, &cell);
  EXPECT_FALSE(cell.place.HasBonus());
  EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Resources}));
}

TEST(UpgradeBonus, OneLevelUpOnTheCellUnlessABaseOrAThirdBaseOrGroundTheNewTypeCannotHold) {
  using S = SurfaceKinds;
  // Designated initializers must follow the order of these fields. A field left out takes its
  // default, so "a soldier" runs in Survival on Ground with no bases.
  const struct {
    const char* name;
    GameModes mode = GameModes::Survival;
    bool human;
    int level;
    S surface = S::Ground;
    int basesBefore = 0;
    bool knowsMountains = false;
    int levelAfter;
  } cases[] = {
      {.name = "a soldier", .human = true, .level = 1, .levelAfter = 2},
      {.name = "a third base refused", .human = true, .level = 3, .basesBefore = 2, .levelAfter = 3},
      {.name = "a second base made", .human = true, .level = 3, .basesBefore = 1, .levelAfter = 4},
      {.name = "a base stays", .human = true, .level = 4, .levelAfter = 4},
      {.name = "the opponent's", .human = false, .level = 0, .surface = S::Forest, .levelAfter = 1},
      // A Robots plane on Mountains would become a tank that may not stand there.
      {.name = "no tank on mountains", .human = false, .level = 2, .surface = S::Mountains, .levelAfter = 2},
      {.name = "unless research allows",
       .mode = GameModes::Science,
       .human = false,
       .level = 2,
       .surface = S::Mountains,
       .knowsMountains = true,
       .levelAfter = 3},
  };
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, c.mode);
    SCOPED_TRACE(c.name);
    Player& side = c.human ? world.human() : world.opponent();
    if (c.knowsMountains) side.scienceCollection.Add(ScienceKinds::Mountains);
    // These units count as bases and stand in column 4, clear of the taker's step from (1,1) to
    // (1,2). With two of them the level 3 unit stays at 3; with one it becomes 4.
    for (int i = 0; i < c.basesBefore; ++i) world.Put(side, Settings::maxLevel, 4, i);
    Unit& u = world.Put(side, c.level, 1, 1);
    // Holding the old unit also keeps its address from being reused, so the pointer comparison
    // below cannot match a new unit by chance.
    const UnitPtr taker = u.shared_from_this();  // an upgrade replaces it
    CellOilDerrick& left = DerrickBeingTaken(u);
    world.SetSurface(1, 2, c.surface);
    Cell& cell = world.cell(1, 2);
    cell.place.SetBonus(BonusKinds::Upgrade);
    world.sounds.played.clear();

    Take(BonusKinds::Upgrade, cell, u);
    EXPECT_EQ(left.owner, nullptr);  // the old cell's claim is given up
    EXPECT_FALSE(world.cell(1, 1).place.HasUnit());
    ASSERT_TRUE(cell.place.HasUnit());
    EXPECT_EQ(cell.place.unit->props.Level(), c.levelAfter);
    EXPECT_EQ(UnitCommonCommands::GetPlayer(*cell.place.unit), &side);
    // The same object must remain exactly when the level did not change; a raised level means a
    // new unit.
    EXPECT_EQ(cell.place.unit == taker, c.levelAfter == c.level);
    EXPECT_TRUE(cell.place.unit->charge.IsCharged());
    EXPECT_FALSE(cell.place.HasBonus());
    // With one base before, the count is 2 after the upgrade; 3 would mean that the replaced unit
    // was still listed.
    EXPECT_EQ(side.units.units.size(), static_cast<std::size_t>(c.basesBefore + 1));
    // A refused upgrade uses up the bonus and plays the sound too.
    EXPECT_EQ(world.sounds.played, (std::vector<Sounds>{Sounds::Upgrade}));
  }
}

}  // namespace
