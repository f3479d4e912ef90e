/*
 * Checks MapGrid through a uint16_t instance, a fixed grid of kCellCount cells addressed by x and
 * y from 0 to 249. At answers 0 and Set does nothing for coordinates outside the grid. Fill sets
 * every cell, and Set can still change single cells afterwards. Cells exposes the storage in Index
 * order at its full size, even for a blank grid.
 */
#include "world/map_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace world {
namespace {

using Grid = MapGrid<std::uint16_t>;

// A grid keeps no cells while all are zero; what it reads must not show it.
TEST(MapGridTest, ReadsTheSameWhetherOrNotItHoldsCells) {
  Grid grid;
  EXPECT_EQ(grid.At(0, 0), 0);
  EXPECT_EQ(grid.At(249, 249), 0);
  ASSERT_EQ(grid.Cells().size(), static_cast<std::size_t>(Grid::kCellCount));
  EXPECT_TRUE(std::ranges::all_of(grid.Cells(), [](std::uint16_t c) { return c == 0; }));

  grid.Set(3, 4, 0);  // a zero written into a blank grid
  EXPECT_EQ(grid.At(3, 4), 0);
  grid.Set(3, 4, 7);
  grid.Set(249, 0, 9);
  EXPECT_EQ(grid.At(3, 4), 7);
  EXPECT_EQ(grid.Cells()[Grid::Index(249, 0)], 9);
  EXPECT_EQ(grid.At(4, 3), 0);

  // Fill(0) must also clear cells written earlier, such as (249, 0), and leave the grid at full
  // size.
  grid.Fill(0);
  EXPECT_EQ(grid.At(3, 4), 0);
  EXPECT_EQ(grid.Cells().size(), static_cast<std::size_t>(Grid::kCellCount));
  EXPECT_EQ(grid.Cells()[Grid::Index(249, 0)], 0);
  grid.Set(1, 1, 2);
  EXPECT_EQ(grid.At(1, 1), 2);
  EXPECT_EQ(grid.At(3, 4), 0);

  grid.Fill(5);
  EXPECT_EQ(grid.At(0, 0), 5);
  grid.Set(0, 0, 0);
  EXPECT_EQ(grid.At(0, 0), 0);
  EXPECT_EQ(grid.At(249, 249), 5);
}

TEST(MapGridTest, CellsOutsideReadZeroAndTakeNoWrite) {
  const struct {
    int x, y;
  } outside[] = {{-1, 0}, {0, -1}, {250, 0}, {0, 250}, {-5, 300}};
  // Both a blank grid and a filled one are checked, since writes outside the grid must be dropped
  // in either state.
  for (const bool blank : {true, false}) {
    Grid grid;
    if (!blank) grid.Fill(1);
    for (const auto& cell : outside) {
      SCOPED_TRACE(std::to_string(cell.x) + "," + std::to_string(cell.y));
      grid.Set(cell.x, cell.y, 3);
      EXPECT_EQ(grid.At(cell.x, cell.y), 0);
    }
    EXPECT_EQ(std::ranges::count(grid.Cells(), std::uint16_t{3}), 0);
  }
}

}  // namespace
}  // namespace world
