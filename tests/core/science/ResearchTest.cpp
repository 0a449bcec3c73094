/*
 * Checks the rules of research: the science table, what a side pays and may pick next, and what
 * learning changes. ScienceManager gives access to the table, a side's scienceCollection holds
 * what it knows, and ScienceCommandsProcessor combines the two into prices, offers and limits on
 * unit levels. Prices and offers are worked out from the current state, while
 * ProcessNewScienceSelect applies a choice and can end the battle. Several tests fill the
 * collection directly to reach a state without paying for it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "core/flow/GameManager.h"
#include "core/flow/ScienceManager.h"
#include "core/messages/MessageKinds.h"
#include "core/science/ScienceCommandsProcessor.h"
#include "tests/support/World.h"

namespace {

using K = ScienceKinds;
using Sciences = std::vector<ScienceKinds>;
namespace SCP = ScienceCommandsProcessor;

// Callers build a World before using this, even where they need nothing else from it.
const ScienceDict& Table() { return *ScienceManager::Instance()->scienceDict; }

// Adds straight to the collection: no points are spent and the list of open sciences is not
// consulted, so the caller has to pick a state that makes sense.
void Know(Player& side, std::initializer_list<ScienceKinds> sciences) {
  for (ScienceKinds s : sciences) side.scienceCollection.Add(s);
}

// minLevel is the number of sciences a side must know before the row opens, and base is one that
// must be among them, with None for no prerequisite. An empty race list means open to all races.
// Win asks for 20, more than the 16 other rows, so it cannot open by count; the target rule offers
// it instead.
TEST(ScienceTable, RowsOpenInTheirOrderWithTheirPrerequisitesRacesAndTexts) {
  World world;
  using R = RaceKinds;
  const struct {
    ScienceKinds kind;
    int minLevel;
    ScienceKinds base;
    std::vector<RaceKinds> races;
    const char* name;
  } rows[] = {
      {K::Army2, 0, K::None, {}, "Army level 2"},
      {K::Army3, 1, K::Army2, {}, "Army level 3"},
      {K::Army4, 2, K::Army3, {}, "Army level 4"},
      {K::Army5, 3, K::Army4, {}, "Army level 5"},
      {K::LaserWeapon, 0, K::None, {R::Aliens, R::Cosmo, R::Humans, R::Robots}, "Laser weapon"},
      {K::SuperBombs, 1, K::LaserWeapon, {R::Aliens, R::Cosmo, R::Humans, R::Robots, R::Atlants}, "Explosive shells"},
      {K::PilotsEducation, 2, K::Army3, {R::Aliens, R::Cosmo, R::Humans, R::Robots, R::Zombiez}, "Pilots education"},
      {K::Contrattack, 3, K::Army3, {}, "Counterattack"},
      {K::Mountains, 0, K::None, {R::Aliens, R::Cosmo, R::Humans, R::Robots, R::Atlants}, "Mechanization"},
      {K::Ships, 1, K::Mountains, {R::Aliens, R::Cosmo, R::Humans, R::Robots}, "Warships"},
      {K::ModernMedicine, 2, K::Army2, {R::Aliens, R::Cosmo, R::Humans, R::Robots, R::Atlants},
       "Medicine of the future"},
      {K::AncientPower, 0, K::None, {R::Monsters, R::Zombiez}, "Ancient power"},
      {K::WaterPower, 1, K::AncientPower, {R::Monsters, R::Zombiez, R::Atlants}, "Water power"},
      {K::PoisonFang, 2, K::AncientPower, {R::Monsters, R::Zombiez, R::Atlants}, "Poisonous fangs"},
      {K::SuperGrowth, 3, K::ModernMedicine,
       {R::Aliens, R::Cosmo, R::Humans, R::Robots, R::Monsters, R::Zombiez, R::Atlants}, "Home Guard"},
      {K::ScienceBreakthrough, 4, K::Army3, {R::Aliens, R::Cosmo, R::Humans, R::Robots, R::Atlants},
       "Scientific breakthrough"},
      {K::Win, 20, K::None, {R::Aliens, R::Cosmo, R::Humans, R::Robots, R::Zombiez, R::Monsters, R::Atlants},
       "VICTORY!"},
  };
  Sciences order;
  for (const auto& r : rows) order.push_back(r.kind);
  // The row order matters beyond display: offers with the same minLevel keep it.
  EXPECT_EQ(Table().Order(), order);
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const sScience& s = Table().GetSScience(r.kind);
    EXPECT_EQ(s.minLevel, r.minLevel);
    EXPECT_EQ(s.baseScience, r.base);
    EXPECT_EQ(s.avRaces, r.races);
    EXPECT_EQ(s.Name(), r.name);
  }
  // None stands for no prerequisite and has no row; asking for it throws instead of giving back a
  // blank science.
  EXPECT_THROW(Table().GetSScience(K::None), std::out_of_range);
  // Army2 has an empty race list and so accepts Zombiez, while Ships names its races and leaves
  // Atlants out.
  EXPECT_TRUE(Table().GetSScience(K::Army2).IsAvFoRace(R::Zombiez));
  EXPECT_FALSE(Table().GetSScience(K::Ships).IsAvFoRace(R::Atlants));
}

TEST(ScienceTable, EachRowShowsItsOwnPicture) {
  World world;
  ScienceAssets assets;
  assets.sArmy2 = {"army2"};
  assets.sPoisonFang = {"fang"};
  assets.sWin = {"win"};
  // A separate table built from the test's own assets, not the one behind Table(). Distinct paths
  // for the first row, one further down and the last would expose pictures assigned to the wrong
  // rows.
  const ScienceDict table(assets);
  EXPECT_EQ(table.GetSScience(K::Army2).image.path, "army2");
  EXPECT_EQ(table.GetSScience(K::PoisonFang).image.path, "fang");
  EXPECT_EQ(table.GetSScience(K::Win).image.path, "win");
  EXPECT_EQ(table.GetSScience(K::Army3).image.path, "");
}

// One state of a side with the results expected from it. The lists are compared as vectors, so
// their order counts as well as their content.
struct ResearchCase {
  const char* name;
  RaceKinds race;
  DifKinds dif;
  bool opponent;                        // the state is the opponent's side
  std::vector<ScienceKinds> learned;    // on top of the race's starting science
  std::vector<ScienceKinds> known;      // what the side then knows
  // One more than the number of known sciences: 4 known give 5.
  int price;
  // Ordered by minLevel from high to low, with equal levels in table order. After Army2 alone that
  // is Army3 (1), then LaserWeapon and Mountains (both 0).
  std::vector<ScienceKinds> open;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ResearchCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const ResearchCase& c, std::ostream* os) { *os << c.name; }

// Carries only the parameter type; the World is set up in the test body because races, difficulty
// and side come from the case.
class ResearchStates : public ::testing::TestWithParam<ResearchCase> {};

TEST_P(ResearchStates, PriceAndOpenSciences) {
  const ResearchCase& c = GetParam();
  World world;
  // Keeps the two races different: the other side gets Robots, or Humans when Robots are the ones
  // tested.
  const RaceKinds other = c.race == RaceKinds::Robots ? RaceKinds::Humans : RaceKinds::Robots;
  if (c.opponent) {
    world.SetupSides(other, c.race, GameModes::Science, c.dif);
  } else {
    world.SetupSides(c.race, other, GameModes::Science, c.dif);
  }
  Player& side = c.opponent ? world.opponent() : world.human();
  for (ScienceKinds s : c.learned) side.scienceCollection.Add(s);
  EXPECT_EQ(side.scienceCollection.sciences, c.known);
  EXPECT_EQ(SCP::GetNextSciencePrice(side), c.price);
  EXPECT_EQ(SCP::GetAvSciences(side), c.open);
  // Tries both sides of the limit: with a price of 5, 4 points are too few and 5 are enough.
  side.scienceCounter.curPoints = c.price - 1;
  EXPECT_FALSE(SCP::IsAvNewScience(side));
  side.scienceCounter.curPoints = c.price;
  EXPECT_TRUE(SCP::IsAvNewScience(side));
}

// The two Easy cases share four known sciences but not the target: the human needs 5 with Win
// included, so Win is all it is offered, while the opponent needs 7 and gets the ordinary list.
// Monsters begin with PoisonFang although its row asks for two known sciences and AncientPower,
// because starting sciences skip those rules. The last argument turns each case's name into a test
// name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Races, ResearchStates,
    ::testing::Values(
        ResearchCase{"HumansStart", RaceKinds::Humans, DifKinds::Norm, false, {}, {K::Army2}, 2,
                     {K::Army3, K::LaserWeapon, K::Mountains}},
        ResearchCase{"MonstersStartOnAScienceTheTableWouldNotYetOpen", RaceKinds::Monsters, DifKinds::Norm, false,
                     {}, {K::PoisonFang}, 2, {K::Army2, K::AncientPower}},
        ResearchCase{"MonstersAfterAncientPower", RaceKinds::Monsters, DifKinds::Norm, false, {K::AncientPower},
                     {K::PoisonFang, K::AncientPower}, 3, {K::WaterPower, K::Army2}},
        ResearchCase{"RobotsStartWithoutItsPrerequisite", RaceKinds::Robots, DifKinds::Norm, true, {},
                     {K::ModernMedicine}, 2, {K::Army2, K::LaserWeapon, K::Mountains}},
        ResearchCase{"HumansFourDeepOnHard", RaceKinds::Humans, DifKinds::Hard, false,
                     {K::Army3, K::LaserWeapon, K::ModernMedicine}, {K::Army2, K::Army3, K::LaserWeapon,
                     K::ModernMedicine}, 5,
                     {K::ScienceBreakthrough, K::Contrattack, K::SuperGrowth, K::Army4, K::PilotsEducation,
                      K::SuperBombs, K::Mountains}},
        ResearchCase{"HumansOnEasyOneShortOfTheTargetAreOfferedOnlyWin", RaceKinds::Humans, DifKinds::Easy, false,
                     {K::Army3, K::LaserWeapon, K::Mountains}, {K::Army2, K::Army3, K::LaserWeapon, K::Mountains},
                     5, {K::Win}},
        ResearchCase{"TheOpponentOnEasyAimsAtSeven", RaceKinds::Humans, DifKinds::Easy, true,
                     {K::Army3, K::LaserWeapon, K::Mountains}, {K::Army2, K::Army3, K::LaserWeapon, K::Mountains},
                     5, {K::ScienceBreakthrough, K::Contrattack, K::Army4, K::PilotsEducation, K::ModernMedicine,
                         K::SuperBombs, K::Ships}},
        ResearchCase{"TheOpponentOneShortOfSeven", RaceKinds::Zombiez, DifKinds::Norm, true,
                     {K::Army2, K::Army3, K::AncientPower, K::WaterPower, K::Army4},
                     {K::SuperGrowth, K::Army2, K::Army3, K::AncientPower, K::WaterPower, K::Army4}, 7, {K::Win}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each science costs one more than the one before. On Easy the human starts with one and needs 5
// with Win counted, which makes 2 + 3 + 4 + 5 = 14; Norm adds 6 for 20, and Hard adds 7 more for
// 27.
TEST(Research, TargetsByDifficultyAndTheWinsCost) {
  const struct {
    DifKinds dif;
    int human;
    int pricesToWin;  // the human's prices from its second science to Win
  } cases[] = {{DifKinds::Easy, 5, 14}, {DifKinds::Norm, 6, 20}, {DifKinds::Hard, 7, 27}};
  for (const auto& c : cases) {
    World world;
    world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science, c.dif);
    EXPECT_EQ(SCP::GetTargetSciencesCount(world.human()), c.human);
    EXPECT_EQ(SCP::GetTargetSciencesCount(world.opponent()), 7);
    int paid = 0;
    Player& human = world.human();
    // Win becomes the only offer once the side is one short of its target, so taking the last
    // entry each time gets there. No points are handed out on the way: ProcessNewScienceSelect
    // does not ask whether the side can pay, which is what IsAvNewScience answers.
    while (!human.scienceCollection.Contains(K::Win)) {
      paid += SCP::GetNextSciencePrice(human);
      SCP::ProcessNewScienceSelect(human, SCP::GetAvSciences(human).back());
    }
    EXPECT_EQ(paid, c.pricesToWin);
    EXPECT_EQ(human.scienceCollection.GetCurSciencesCount(), c.human);
    EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerWin);
  }
}

TEST(Research, OutsideTheScienceModeNoSideKnowsAnythingAndWinIsNeverDue) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots, GameModes::Towns, DifKinds::Easy);
  EXPECT_TRUE(world.human().scienceCollection.sciences.empty());
  // Four known sciences on Easy would be one short of the human's target in Science mode. In Towns
  // that rule is off, so the ordinary list is offered, led by ScienceBreakthrough with its
  // minLevel of 4.
  Know(world.human(), {K::Army2, K::Army3, K::Army4, K::Army5});
  EXPECT_FALSE(SCP::IsAvWinScience(world.human()));
  EXPECT_EQ(SCP::GetAvSciences(world.human()).front(), K::ScienceBreakthrough);
}

TEST(Research, LearningSpendsEveryPointAndTellsTheSide) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  Player& human = world.human();
  Know(human, {K::Army3, K::Mountains});
  // One point more than the price, to show that learning empties the counter rather than
  // subtracting the price.
  human.scienceCounter.curPoints = 5;
  ASSERT_EQ(SCP::GetNextSciencePrice(human), 4);
  auto& view = static_cast<UnitView&>(*world.Put(human, 0, 1, 1).view);
  // Read before learning, since placing the unit may already have updated its view. Only a further
  // rise shows that learning refreshes units on the board.
  const int viewUpdates = view.updates;
  std::vector<Player*> told;
  engine::Subscriptions subs(world.engine().bus());
  subs.Add(MessageKinds::ON_NEW_SCIENCE_SELECT, [&](Player* p) { told.push_back(p); });

  SCP::ProcessNewScienceSelect(human, K::LaserWeapon);
  EXPECT_EQ(human.scienceCounter.curPoints, 0);
  EXPECT_EQ(human.scienceCollection.sciences, (Sciences{K::Army2, K::Army3, K::Mountains, K::LaserWeapon}));
  EXPECT_EQ(told, (std::vector<Player*>{&human}));
  EXPECT_GT(view.updates, viewUpdates);
  EXPECT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
}

// Selecting Win through ProcessNewScienceSelect runs the decision itself, without waiting for a
// notice to be answered.
TEST(Research, TheOpponentsWinDecidesTheBattleAtOnce) {
  World world;
  world.SetupBattle(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  world.Put(world.human(), 4, 0, 0);
  // Confirms that the battle is undecided with the human's unit in place, so the AIWin below comes
  // from learning Win.
  GameManager::Instance()->winLoseProcessor->Check();
  ASSERT_EQ(GameManager::Instance()->state, GameStates::PlayerTurn);
  SCP::ProcessNewScienceSelect(world.opponent(), K::Win);
  EXPECT_EQ(GameManager::Instance()->state, GameStates::AIWin);
}

// In Science a level 0 unit needs Army2 to merge and a level 2 unit needs Army4, so after Army3
// and Army4 are added level 2 opens while level 3 stays shut. Survival asks for no science, and
// there even level 4 passes.
TEST(Research, MergingNeedsTheArmyScienceOfTheUnitsLevelOnlyInScience) {
  for (GameModes mode : {GameModes::Survival, GameModes::Science}) {
    World world;
    world.SetupSides(RaceKinds::Humans, RaceKinds::Robots, mode);
    std::vector<bool> open;
    // Each unit stands at x equal to its level, which is how cell(2, 0) and cell(3, 0) find them
    // again below.
    for (int level = 0; level <= 4; ++level) open.push_back(SCP::IsAvMerge(world.Put(world.human(), level, level, 0)));
    // Humans start knowing Army2 in Science.
    EXPECT_EQ(open, mode == GameModes::Survival ? std::vector<bool>(5, true)
                                                : (std::vector<bool>{true, false, false, false, false}));
    if (mode == GameModes::Science) {
      Know(world.human(), {K::Army3, K::Army4});
      EXPECT_TRUE(SCP::IsAvMerge(*world.cell(2, 0).place.unit));
      EXPECT_FALSE(SCP::IsAvMerge(*world.cell(3, 0).place.unit));
    }
  }
}

TEST(Research, TheArmySciencesGiveTheHighestUnitLevel) {
  World world;
  world.SetupSides(RaceKinds::Monsters, RaceKinds::Robots, GameModes::Science);
  Player& side = world.human();  // starts with PoisonFang only
  // PoisonFang is no army science, so the limit stays at the lowest level.
  EXPECT_EQ(SCP::GetMaxUnitLevel(side), 0);
  const int expected[] = {1, 2, 3, 4};
  const ScienceKinds armies[] = {K::Army2, K::Army3, K::Army4, K::Army5};
  for (int i = 0; i < 4; ++i) {
    Know(side, {armies[i]});
    EXPECT_EQ(SCP::GetMaxUnitLevel(side), expected[i]);
  }
  // The highest army science decides, not how many are known or whether its prerequisites are:
  // Army4 alone still gives 3.
  side.scienceCollection.sciences = {K::Army4};
  EXPECT_EQ(SCP::GetMaxUnitLevel(side), 3);
}

TEST(Research, PricesRunOutPastFourteenSciencesInsteadOfReadingBeyondThem) {
  World world;
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots, GameModes::Science);
  // The price follows the number of entries, duplicates included, so thirteen times Army2 serves
  // as thirteen sciences. That gives 14, the last price there is; one more entry makes the lookup
  // throw.
  world.human().scienceCollection.sciences.assign(13, K::Army2);
  EXPECT_EQ(SCP::GetNextSciencePrice(world.human()), 14);
  world.human().scienceCollection.Add(K::Army2);
  EXPECT_THROW(SCP::GetNextSciencePrice(world.human()), std::out_of_range);
}

}  // namespace
