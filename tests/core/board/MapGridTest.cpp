/*
 * Checks the board of 5 columns by 6 rows, using MapGrid for the cells themselves and GridGeometry
 * for distances, neighbours and free-cell picks. Each test gets a new World from the fixture and
 * changes its cells directly. The picks depend on a random draw, so a test either leaves a single
 * candidate or scripts the draw to make the result certain.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/board/GridGeometry.h"
#include "core/board/MapGrid.h"
#include "engine/Random.h"
#include "tests/support/World.h"

namespace {

class BoardTest : public ::testing::Test {
 protected:
  World world;
};

TEST_F(BoardTest, NewBoardIsGroundListedColumnByColumn) {
  MapGrid& grid = world.grid();
  ASSERT_EQ(grid.cellsList.size(), 30u);
  for (int i = 0; i < 30; ++i) {
    const Cell& c = *grid.cellsList[i];
    // The index is x * 6 + y, so cellsList[8] is column 1, row 2.
    EXPECT_EQ(c.x(), i / 6);
    EXPECT_EQ(c.y(), i % 6);
    EXPECT_EQ(grid.GetCell(c.x(), c.y()), &c);
    EXPECT_EQ(c.surf.surface, SurfaceKinds::Ground);
    EXPECT_GE(c.surf.imageNum, 0);
    EXPECT_LT(c.surf.imageNum, 4);  // the World's ground picture set
    EXPECT_EQ(c.place.cell, &c);
  }
}

TEST_F(BoardTest, CellsOutsideTheBoardAreNull) {
  MapGrid& grid = world.grid();
  EXPECT_EQ(grid.GetCell(-1, 0), nullptr);
  EXPECT_EQ(grid.GetCell(5, 0), nullptr);
  EXPECT_EQ(grid.GetCell(0, 6), nullptr);
  ASSERT_NE(grid.GetCell(4, 5), nullptr);
  EXPECT_EQ(grid.GetCell(4, 5)->x(), 4);
  EXPECT_FALSE(GridGeometry::IsCell(0, -1));
  EXPECT_TRUE(GridGeometry::IsCell(4, 5));
}

TEST_F(BoardTest, DistanceIsChebyshev) {
  EXPECT_EQ(GridGeometry::GetDistance(world.cell(0, 0), world.cell(3, 1)), 3);
  EXPECT_EQ(GridGeometry::GetDistance(world.cell(2, 2), world.cell(2, 2)), 0);
  EXPECT_EQ(GridGeometry::GetDistance(world.cell(1, 4), world.cell(2, 5)), 1);
}

TEST_F(BoardTest, NeighbourCountsByPositionAndRadius) {
  struct Case {
    int x, y, radius;
    std::size_t count;
  };
  // The count is a square of side 2r + 1, clipped to the board, less its centre: (2,2) with radius
  // 2 gives 5 * 5 - 1 = 24, while (4,5) keeps columns 2 to 4 and rows 3 to 5, so 3 * 3 - 1 = 8.
  for (const Case& c : {Case{0, 0, 1, 3}, Case{0, 2, 1, 5}, Case{2, 2, 1, 8}, Case{2, 2, 2, 24}, Case{2, 2, 0, 0},
                        Case{4, 5, 2, 8}}) {
    const auto n = GridGeometry::GetNeighs(world.cell(c.x, c.y), c.radius);
    EXPECT_EQ(n.size(), c.count) << c.x << "," << c.y << " r" << c.radius;
    for (std::size_t i = 1; i < n.size(); ++i) {
      const bool ordered = n[i - 1]->x() < n[i]->x() || (n[i - 1]->x() == n[i]->x() && n[i - 1]->y() < n[i]->y());
      EXPECT_TRUE(ordered) << "not in x-major order";
    }
  }
}

TEST_F(BoardTest, FreeCellOfARowSkipsReservedSitesAndUnits) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  world.cell(0, 1).place.Resevre();
  world.cell(1, 1).place.CreateTown();
  world.cell(2, 1).place.SetBonus(BonusKinds::Heal);
  world.Put(world.human(), 0, 3, 1);
  // The pick is random, so one right answer could be luck; fifty in a row show that (4,1) is the
  // sole candidate.
  for (int i = 0; i < 50; ++i) {
    Cell* c = GridGeometry::GetFreeCell(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, &world.cell(4, 1));
  }
  world.cell(4, 1).place.CreateAnomaly();
  EXPECT_EQ(GridGeometry::GetFreeCell(1), nullptr);
}

TEST_F(BoardTest, RandomPicksFollowTheListOrderAndTheDraw) {
  // Row 0 candidates are the corner cells (0,0) and (4,0), in that order.
  engine::Random::Script({1, 0});
  // Draw 1 selects the second candidate, draw 0 the first.
  EXPECT_EQ(GridGeometry::GetCornersFreeCell(0), &world.cell(4, 0));
  EXPECT_EQ(GridGeometry::GetCornersFreeCell(0), &world.cell(0, 0));
  world.cell(0, 0).place.SetBonus(BonusKinds::Upgrade);
  world.cell(4, 0).place.SetBonus(BonusKinds::Upgrade);
  EXPECT_EQ(GridGeometry::GetCornersFreeCell(0), nullptr);
}

TEST_F(BoardTest, OpponentHomeRowBlockedOnlyByHumanUnitsAndBonuses) {
  world.SetupSides(RaceKinds::Humans, RaceKinds::Robots);
  // Row 5 has five cells, and four human units leave (4,5) open. A bonus there completes the
  // block; an opponent unit in its place does not.
  for (int x = 0; x < 4; ++x) world.Put(world.human(), 0, x, 5);
  EXPECT_FALSE(GridGeometry::IsBlockedEnemiesLineByPlayer());
  world.cell(4, 5).place.SetBonus(BonusKinds::Heal);
  EXPECT_TRUE(GridGeometry::IsBlockedEnemiesLineByPlayer());
  world.cell(4, 5).place.RemBonus();
  world.Put(world.opponent(), 0, 4, 5);
  EXPECT_FALSE(GridGeometry::IsBlockedEnemiesLineByPlayer());
}

}  // namespace
