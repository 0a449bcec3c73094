/*
 * Checks which cells the path finder offers to a unit or a new unit being dragged, and how many
 * steps away it puts them. Boards are drawn as text, top row first. The marking tests broadcast
 * the drag message, as the game's input would reach the finder, and compare the whole board of
 * marks with a second drawing; the later tests call the marking directly or follow drag and drop
 * messages. Marks and distances live in the one shared finder until the next marking or drop,
 * which is why several tests check what is left over from before.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "core/board/GridPathFinder.h"
#include "core/flow/MapManager.h"
#include "core/messages/MessageKinds.h"
#include "tests/support/BoardSketch.h"
#include "tests/support/World.h"

namespace {

using Rows = std::vector<std::string_view>;

// The finder belongs to the MapManager singleton, so fetch it while a World is alive.
GridPathFinder& Finder() { return *MapManager::Instance()->pathFinder; }

struct MarkCase {
  // Becomes part of the test name, so it must be unique in the list and hold only letters, digits
  // or underscores.
  const char* name;
  // The race decides what a unit of a given level can do: the same h4 heals only beside itself for
  // Robots and two cells far for Monsters.
  RaceKinds humanRace;
  RaceKinds enemyRace;
  // Matters for merging: in Science the side's research limits it, as ResearchGatesTheMerge shows.
  GameModes mode;
  // The first string is the top row, y = 5, and the last is y = 0. Picking up (2, 1) therefore
  // means the third entry of the second string from below. An h or e gives the side, the digit the
  // level, and a minus marks a hurt unit.
  Rows board;
  // Must point at a unit in the drawing, of either side.
  int x, y;  // the unit picked up
  // One letter for each cell, a dot for no mark. A capital means the unit can do it right now, a
  // small letter that it lies further off: M and m to move, A and a to attack, J to merge, H and h
  // to heal, X and x for a merge that is refused, B and b for a bonus. O, T and N are the sites,
  // which only the opponent's unit gets as targets.
  Rows marks;
};

// Makes GoogleTest print the case name instead of the raw bytes of the struct.
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

class MarkingTest : public ::testing::TestWithParam<MarkCase> {
 protected:
  World world;
};

TEST_P(MarkingTest, ListsEveryCellByWhatTheUnitCouldDoThere) {
  const MarkCase& c = GetParam();
  // The sides come first, because the sketch puts down units that belong to them.
  world.SetupSides(c.humanRace, c.enemyRace, c.mode);
  SketchBoard(world, c.board);
  Unit* unit = world.cell(c.x, c.y).place.unit.get();
  // Stops a case whose x and y miss the unit, before the pointer is sent out.
  ASSERT_NE(unit, nullptr);
  // Goes through the message rather than a direct call, so the finder's own subscription is tested
  // too.
  world.engine().bus().Broadcast(MessageKinds::ON_UNIT_DRAG, unit);
  // Compares complete boards, so a mark too many fails just as a missing one does.
  EXPECT_EQ(MarksPicture(Finder()), Picture(c.marks));
}

// Some cases turn on one detail. The rocket launcher hits the enemy two cells off across water,
// but the one in the forest at (2, 4), also two cells off, gets only a small a, since a forest
// unit can be attacked only from the nearest square. In BaseOnlyInTheOwnHalf the partner at (1, 2)
// can merge, while the equal one at (2, 3) lies past the human's half, y = 0 to 2, and gets no
// mark. In NoThirdBase two bases already stand, so the partner beside the unit stays unmarked.
INSTANTIATE_TEST_SUITE_P(
    Boards, MarkingTest,
    ::testing::Values(
        MarkCase{"SoldierAmongFriendsEnemiesAndAPartner", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {". .  .  .  ~",
                  ". .  e0 .  ~",
                  ". e0 .  .  ~",
                  ". h1 h0 h0 ~",
                  ". .  .  ~  ~",
                  ". .  .  ~  ."},
                 2, 2,
                 {"m m m m .",
                  "m m a m .",
                  "m A M M .",
                  "m . . J .",  // a tank is only a friend; the soldier beside is a partner
                  "m M M . .",
                  "m m m . ."}},  // the corner behind the water is out of reach
        MarkCase{"RocketLauncherOverWaterAndIntoForests", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {"e0 .   .   .  ~",
                  ".  .   fe0 .  ~",
                  ".  fe0 .   ~  ~",
                  ".  .   h2  ~  e0",
                  ".  .   .   ~  ~",
                  ".  .   .   .  ~"},
                 2, 2,
                 {"a m m m .",
                  "m m a m .",
                  "m A M . .",
                  "m M . . A",
                  "m M M . .",
                  "m m m m ."}},
        MarkCase{"FighterFliesOverAWallOfUnits", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {".  .  .  .  .",
                  ".  .  .  .  .",
                  "e1 .  .  .  fe1",
                  "h0 h1 h2 h3 h1",
                  ".  .  h3 .  .",
                  "~  .  .  .  ."},
                 2, 1,
                 {". . . . .",
                  ". . . . .",
                  "A M M M a",
                  ". . . J .",
                  "M M . M M",
                  "M M M M M"}},
        MarkCase{"BaseHealsOnlyTheHurtFriendBesideIt", RaceKinds::Robots, RaceKinds::Humans, GameModes::Survival,
                 {".  .   .   .  .",
                  ".  .   .   .  .",
                  ".  .   h2- .  .",
                  ".  h1- h1  e0 .",
                  ".  .   h4  .  .",
                  ".  .   .   .  ."},
                 2, 1,
                 {"m m m m m",
                  "m m m m m",
                  "m m . m m",
                  "m H . . m",  // a base that cannot attack leaves the enemy alone
                  "m m . m m",
                  "m m m m m"}},
        MarkCase{"MovingBaseAimsAtHurtFriendsFurtherOff", RaceKinds::Aliens, RaceKinds::Humans, GameModes::Survival,
                 {".  .   .   .  .",
                  ".  .   .   .  .",
                  ".  .   h2- .  .",
                  ".  h1- .   .  .",
                  ".  .   h4  .  e0",
                  ".  .   .   .  ."},
                 2, 1,
                 {"m m m m m",
                  "m m m m m",
                  "m m h m m",
                  "m H M M m",
                  "m M . M a",
                  "m M M M m"}},
        MarkCase{"HealingBaseReachesTwoCellsAndItself", RaceKinds::Monsters, RaceKinds::Humans, GameModes::Survival,
                 {"h0- .  .   .  .",
                  ".   .  h1- .  .",
                  ".   .  .   .  .",
                  ".   .  h4- h2 .",
                  ".   .  .   .  .",
                  "h3- .  .   .  ."},
                 2, 2,
                 {". m m m m",
                  "m m H m m",
                  "m m m m m",
                  "m m H . m",
                  "m m m m m",
                  "H m m m m"}},
        MarkCase{"RepairRobotHealsHurtMachines", RaceKinds::Robots, RaceKinds::Humans, GameModes::Survival,
                 {".  .   .   .  .",
                  ".  .   .   .  .",
                  ".  .   h1- .  .",
                  ".  h1- h0  h1 .",
                  ".  .   h0  .  .",
                  ".  .   .   .  ."},
                 2, 1,
                 {"m m m m m",
                  "m m m m m",
                  "m m h m m",
                  "m H J . m",
                  "m M . M m",
                  "m M M M m"}},
        MarkCase{"NoMergeWhereTheMergedTypeCannotStand", RaceKinds::Robots, RaceKinds::Humans, GameModes::Survival,
                 {".  .   .  .  .",
                  ".  .   .  .  .",
                  ".  .   .  .  .",
                  ".  ~h2 .  h2 .",
                  ".  .   h2 .  .",
                  ".  .   .  .  ."},
                 2, 1,
                 {"m m m m m",
                  "m m m m m",
                  "M M M M M",
                  "M . M J M",
                  "M M . M M",
                  "M M M M M"}},
        MarkCase{"NoThirdBase", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {".  .  .  .  .",
                  ".  .  .  .  .",
                  ".  .  .  .  .",
                  ".  .  .  .  .",
                  ".  .  h3 h3 .",
                  "h4 .  .  .  h4"},
                 2, 1,
                 {"m m m m m",
                  "m m m m m",
                  "M M M M M",
                  "M M M M M",
                  "M M . . M",
                  ". M M M ."}},
        MarkCase{"BaseOnlyInTheOwnHalf", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {".  .  .  .  .",
                  ".  .  .  .  .",
                  ".  .  h3 .  .",
                  ".  h3 h3 .  .",
                  ".  .  .  .  .",
                  ".  .  .  .  ."},
                 2, 2,
                 {"m m m m m",
                  "M M M M M",
                  "M M . M M",
                  "M J . M M",
                  "M M M M M",
                  "M M M M M"}},
        MarkCase{"ResearchGatesTheMerge", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Science,
                 {".  .  .  .  .",
                  ".  .  .  .  .",
                  ".  .  .  .  .",
                  ".  .  .  .  .",
                  "h1 .  h1 h1 .",
                  ".  .  .  .  ."},
                 2, 1,
                 {"m m m m m",
                  "m m m m m",
                  "m m m m m",
                  "m M M M m",
                  "x M . X m",  // tanks need Army3; the side starts with Army2 only
                  "m M M M m"}},
        MarkCase{"UpgradeBonusRefusedWithTwoBases", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {".  .  .U .  .",
                  ".  .  .  .  .",
                  ".  .B .U .  .",
                  ".  .  h3 .  .",
                  ".  .  .  .  .",
                  "h4 .  .  .  h4"},
                 2, 2,
                 {"m m . m m",
                  "M M M M M",
                  "M B . M M",
                  "M M . M M",
                  "M M M M M",
                  ". M M M ."}},
        MarkCase{"UpgradeBonusOpenWithOneBase", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {".  .  .U .  .",
                  ".  .  .  .  .",
                  ".  .B .U .  .",
                  ".  .  h3 .  .",
                  ".  .  .  .  .",
                  "h4 .  .  .  ."},
                 2, 2,
                 {"m m b m m",
                  "M M M M M",
                  "M B B M M",
                  "M M . M M",
                  "M M M M M",
                  ". M M M M"}},
        MarkCase{"SitesAreCaptureTargetsForTheOpponent", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {".  .  .  .  .",
                  ".  .  e0 .  .",
                  ".  oD .T .N .",
                  ".  .  .  .  .",
                  ".  .  oD .  .",
                  ".  .  .  .  ."},
                 2, 4,
                 {"m M M M m",
                  "m M . M m",
                  "m O T N m",
                  "m m m m m",
                  "m m o m m",
                  "m m m m m"}},
        MarkCase{"SitesAreOrdinaryMovesForTheHuman", RaceKinds::Humans, RaceKinds::Aliens, GameModes::Survival,
                 {".  .  .  .  .",
                  ".  .  h0 .  .",
                  ".  oD .T .N .",
                  ".  .  .  .  .",
                  ".  .  oD .  .",
                  ".  .  .  .  ."},
                 2, 4,
                 {"m M M M m",
                  "m M . M m",
                  "m M M M m",
                  "m m m m m",
                  "m m m m m",
                  "m m m m m"}},
        MarkCase{"AtlantOnWaterReachesEveryFreeWaterCell", RaceKinds::Atlants, RaceKinds::Humans, GameModes::Survival,
                 {".   .  .  .  ~",
                  ".   .  .  ^  ~B",
                  ".   .  .  ^  ^",
                  ".   .  .  .  .",
                  ".   .  .  .  .",
                  "~h1 .  .  ~  ."},
                 0, 0,
                 {"m m m m M",
                  "m m m . b",  // water with a bonus is not free
                  "m m m . .",
                  "m m m m m",
                  "M M m m m",
                  ". M m M m"}}),
    [](const auto& info) { return std::string(info.param.name); });

class PathFinderTest : public ::testing::Test {
 protected:
  // A fresh World for each test; the units come from the test's own sketch or from Put.
  PathFinderTest() { world.SetupSides(RaceKinds::Humans, RaceKinds::Aliens); }
  World world;
};

// The first marking leaves real distances behind, so the second has something to clear and the
// zero at the end proves a reset.
TEST_F(PathFinderTest, SpentUnitGetsNoMarks) {
  SketchBoard(world, {".  .  .  .  .",
                      ".  .  .  .  .",
                      ".  .  .  .  .",
                      ".  e0 .  .  .",
                      ".  .  h0 h0 .",
                      ".  .  .  .  ."});
  Unit& soldier = *world.cell(2, 1).place.unit;
  Finder().MarkFieldForAIPlayerUnit(soldier);
  // From (2, 1) that is two columns and four rows. A diagonal step counts as one, so the larger
  // number, 4, is the distance.
  EXPECT_EQ(Finder().GetDistance(world.cell(0, 5)), 4);

  // Without a charge the unit can do nothing this turn, so the marking has to end with empty
  // lists.
  soldier.charge.SpendCharge();
  Finder().MarkFieldForAIPlayerUnit(soldier);
  EXPECT_EQ(MarksPicture(Finder()), Picture({". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
                                             ". . . . ."}));
  EXPECT_EQ(Finder().GetDistance(world.cell(0, 5)), 0);  // the marks were reset all the same
}

TEST_F(PathFinderTest, DistancesAreShortestStepsThroughEnterableCells) {
  SketchBoard(world, {".  .  .  .  .",
                      ".  .  .  .  .",
                      "~  ~  ~  ~  .",
                      ".  e0 .  .  .",
                      ".  .  h0 .  .",
                      ".  .  .  .  ."});
  // The way to (0, 5) runs through the gap at (4, 3): (3, 2), (4, 3), (3, 4), (2, 5), (1, 5), (0,
  // 5), which makes 6 steps. A distance of 0 stands both for the unit's own cell and for cells it
  // cannot enter, so it does not prove that a cell is reachable.
  Finder().MarkFieldForAIPlayerUnit(*world.cell(2, 1).place.unit);
  const struct {
    int x, y, distance;
  } expected[] = {
      {2, 1, 0}, {3, 2, 1}, {1, 2, 1},  // an enemy counts its step too
      {0, 0, 2}, {2, 3, 0},             // water is closed and gets no distance
      {4, 4, 3}, {0, 5, 6},             // round the water through its one gap
  };
  for (const auto& e : expected) {
    EXPECT_EQ(Finder().GetDistance(world.cell(e.x, e.y)), e.distance) << e.x << "," << e.y;
  }
  // The enemy's cell has a distance, but it is offered for attack only and not for a move.
  EXPECT_TRUE(Finder().IsAv(CellAvState::AvForAttack, world.cell(1, 2)));
  EXPECT_FALSE(Finder().IsAv(CellAvState::AvForMove, world.cell(1, 2)));
}

TEST_F(PathFinderTest, NewUnitGoesOnlyOnFreeHomeRowCells) {
  SketchBoard(world, {".  .  .  .  .",
                      ".  .  .  .  .",
                      ".  .  .  .  .",
                      ".  .  .  .  .",
                      ".  .  h1 .  .",
                      "h0 .B .R oD ."});
  // Leaves marks and distances of an ordinary unit in place, to show which of them the drag of a
  // new unit replaces.
  Finder().MarkFieldForAIPlayerUnit(*world.cell(2, 1).place.unit);
  const int distance = Finder().GetDistance(world.cell(4, 5));
  // Afterwards the move list holds just the cells of the home row that can take a unit. The unit
  // at x = 0, the bonus at x = 1 and the reservation at x = 2 rule their cells out, while the
  // derrick at x = 3 does not. The vectors are compared in order, so the cells must come from left
  // to right.
  world.engine().bus().Broadcast(MessageKinds::ON_NEW_UNIT_DRAG);
  // A reserved cell is about to take a merged or created unit: no drop there.
  EXPECT_EQ(Finder().Cells(CellAvState::AvForMove), (std::vector<Cell*>{&world.cell(3, 0), &world.cell(4, 0)}));
  EXPECT_EQ(Finder().GetDistance(world.cell(4, 5)), distance);  // the last marking's distances stay
  // The drop of a new unit has its own message, and that has to clear the marks as well.
  world.engine().bus().Broadcast(MessageKinds::ON_NEW_UNIT_DROP);
  EXPECT_TRUE(Finder().Cells(CellAvState::AvForMove).empty());
}

TEST_F(PathFinderTest, DragMarksBeforeLaterListenersAndDropClears) {
  Unit& soldier = world.Put(world.human(), 0, 2, 1);
  bool markedWhenHeard = false;
  // Added after the World has been set up, so it hears the drag after the finder does. Code that
  // reacts to a drag by reading the marks depends on this order.
  world.engine().bus().AddListener(MessageKinds::ON_UNIT_DRAG, [&](Unit*) {
    // The free cell next to the soldier, which is sure to be marked if the finder has already run.
    markedWhenHeard = Finder().IsAv(CellAvState::AvForMove, world.cell(2, 2));
  });
  world.engine().bus().Broadcast(MessageKinds::ON_UNIT_DRAG, &soldier);
  EXPECT_TRUE(markedWhenHeard);
  world.engine().bus().Broadcast(MessageKinds::ON_UNIT_DROP, &soldier);
  // Goes through the list of each kind of mark, since one that survived the drop would still offer
  // cells to a unit no longer being dragged.
  for (const auto& list : Finder().markedCells) EXPECT_TRUE(list.empty());
}

}  // namespace
