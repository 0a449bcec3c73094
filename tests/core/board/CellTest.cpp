/*
 * Checks the rules of a single board cell: how derricks, towns and anomalies are created, worn
 * down and removed, what makes a cell count as free, and which text describes it. The tests act on
 * one cell of a fresh World directly, without playing turns, so each countdown step is an explicit
 * call.
 */
#include <gtest/gtest.h>

#include "core/board/Cell.h"
#include "core/board/CellCommands.h"
#include "core/messages/MessageKinds.h"
#include "tests/support/World.h"

namespace {

class CellTest : public ::testing::Test {
 protected:
  World world;
  Cell& cell = world.cell(2, 2);
};

TEST_F(CellTest, DerrickCountsDownOnlyWhileBeingTaken) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  cell.place.CreateDerrick();
  CellOilDerrick& d = *cell.place.oilDerrick;
  d.ProcessTurn();  // no owner: nothing
  EXPECT_EQ(d.stepsTillCapture, 0);
  EXPECT_FALSE(d.isCaptured);

  d.owner = &world.human();
  d.StartCapture();
  EXPECT_EQ(d.stepsTillCapture, 3);
  bool capturedWhenHeard = false;
  // Listeners may rely on the finished state: the flag has to be set before the message goes out.
  world.engine().bus().AddListener(MessageKinds::ON_OIL_CAPTURE, [&] { capturedWhenHeard = d.isCaptured; });
  d.ProcessTurn();
  d.ProcessTurn();
  EXPECT_FALSE(d.isCaptured);
  d.ProcessTurn();
  EXPECT_TRUE(d.isCaptured);
  EXPECT_TRUE(capturedWhenHeard);
  EXPECT_TRUE(d.IsCaptured(&world.human()));
  EXPECT_FALSE(d.IsCaptured(&world.opponent()));
  EXPECT_EQ(world.sounds.Count(Sounds::OilCaptured), 1);

  d.ProcessTurn();  // held: ignored
  // The count stays at 0 and does not run on to -1.
  EXPECT_EQ(d.stepsTillCapture, 0);
}

TEST_F(CellTest, CreatingADerrickTurnsTheCellIntoOil) {
  cell.surf.Setup(SurfaceKinds::Water);
  cell.place.CreateDerrick();
  EXPECT_EQ(cell.surf.surface, SurfaceKinds::Oil);
  EXPECT_TRUE(cell.place.HasOilDerrick());
  EXPECT_EQ(cell.place.oilDerrick->owner, nullptr);
}

TEST_F(CellTest, TownDowngradeRemovesItBelowLevelZero) {
  struct Case {
    int level, by;
    bool remains;
    int after;
  };
  // Level 0 is still a town: 4 - 4 leaves one standing, while 0 - 1 and 1 - 2 fall below zero and
  // remove it. For removed towns the last value is not checked.
  for (const Case& c : {Case{0, 1, false, 0}, Case{1, 2, false, 0}, Case{3, 1, true, 2}, Case{4, 4, true, 0}}) {
    cell.place.CreateTown();
    cell.place.town->level = c.level;
    cell.place.town->Downgrade(c.by);
    ASSERT_EQ(cell.place.HasTown(), c.remains) << c.level << " by " << c.by;
    if (c.remains) {
      EXPECT_EQ(cell.place.town->level, c.after);
    }
  }
}

TEST_F(CellTest, AnomalyDowngradeWearsItDownThenRemovesIt) {
  cell.place.CreateAnomaly();
  CellAnomaly& a = *cell.place.anomaly;
  a.level = 2;
  a.stepsTillCapture = 0;
  a.Downgrade();
  EXPECT_EQ(a.level, 1);
  EXPECT_EQ(a.stepsTillCapture, 3);
  a.Downgrade();
  EXPECT_EQ(a.level, 0);
  // At level 0 the next downgrade removes the anomaly, so the reference a must not be used after
  // this call.
  cell.place.anomaly->Downgrade();
  EXPECT_FALSE(cell.place.HasAnomaly());
}

// Each obstacle is undone before the next is set, so every check has a single cause.
TEST_F(CellTest, TotallyFreeMeansNothingAtAllAndNotReserved) {
  EXPECT_TRUE(cell.place.IsTotallyFree());
  cell.place.Resevre();
  EXPECT_FALSE(cell.place.IsTotallyFree());
  cell.place.FreeFromReserve();
  cell.place.CreateTown();
  EXPECT_FALSE(cell.place.IsTotallyFree());
  cell.place.ClearTown();
  cell.place.SetBonus(BonusKinds::Science);
  EXPECT_FALSE(cell.place.IsTotallyFree());
}

TEST_F(CellTest, InformationTextsInEnglish) {
  cell.surf.Setup(SurfaceKinds::Forest);
  EXPECT_EQ(CellCommands::GetCellDescr(cell),
            "<size=80>Forest</size> - A unit in the forest can only be attacked from the nearest square.");
  cell.place.CreateTown();
  cell.place.town->level = 2;
  // The town's text replaces that of the forest beneath it, and the number shown is the level plus
  // one.
  EXPECT_EQ(CellCommands::GetCellDescr(cell),
            "<size=80>City (3)</size> - The population allows you to create new units.");
}

}  // namespace
