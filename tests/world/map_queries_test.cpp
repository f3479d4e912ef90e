#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_fixtures.h"
#include "world/map_controller.h"

namespace world {
namespace {

using sampledata::MapSketch;

// A 21 x 21 map (width and height 20) holding the cells the queries are
// asked about.
class MapQueriesTest : public MapFixture {
 protected:
  static MapSketch Fixture() {
    MapSketch map;
    map.width = 20;
    map.height = 20;
    map.specs = {
        {1, 1, 0},                // wall
        {3, 1, 11},               // blocked, listed 10
        {4, 1, 10},  {4, 1, 11},  // listed 9 first: passable
        {5, 1, 12},               // listed 11: passable
        {6, 1, 11},  {6, 1, 10},  // listed 10 first: blocked
        {7, 1, 30},               // listed, neither wall nor block
        {8, 1, 18},               // void
        {9, 1, 8},                // closed door
        {22, 5, 0},               // a wall beyond the map's width
        {10, 3, 3},  {10, 3, 6},  // seats listed 2 and 5
        {15, 5, 22},              // message board 2 (listed 21)
    };
    map.chests = {{2, 2, 7}};
    map.doors = {{9, 1, 4}};
    map.warps = {{3, 3, 2, 1, 1, 15}};
    return map;
  }

  MapQueriesTest() { Load(Fixture()); }
};

TEST_F(MapQueriesTest, BlockingAndWalls) {
  const struct {
    int x;
    int y;
    bool blocked;
    bool wall;
  } cases[] = {
      {1, 1, true, true},
      {2, 1, false, false},
      {3, 1, true, true},
      {4, 1, false, true},
      {5, 1, false, true},
      {6, 1, true, true},
      {7, 1, false, false},
      {8, 1, true, true},
      {9, 1, true, true},
      // Outside the map nothing blocks, even a wall the grid holds.
      {22, 5, false, false},
      {21, 0, false, false},
      {0, 21, false, false},
      {-1, 0, false, false},
      {0, -1, false, false},
      {100000, 3, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(map.IsBlocked(c.x, c.y), c.blocked);
    EXPECT_EQ(map.IsWallCell(c.x, c.y), c.wall);
  }
}

TEST_F(MapQueriesTest, CellListsGiveTheFirstEntryOrMinusOne) {
  EXPECT_EQ(map.SpecAt(4, 1), 9);
  EXPECT_EQ(map.SpecAt(6, 1), 10);
  EXPECT_EQ(map.SpecAt(2, 1), -1);
  EXPECT_EQ(map.ObjectValueAt(2, 2), 7);
  EXPECT_EQ(map.DoorKeyAt(9, 1), 4);
  EXPECT_EQ(map.WarpLevelAt(3, 3), 15);
  // The seat query takes the last seat value at a blocking cell.
  EXPECT_EQ(map.ListedSpecAt(10, 3), 5);
  EXPECT_EQ(map.ListedSpecAt(3, 1), -1);
  EXPECT_EQ(map.ListedSpecAt(7, 1), -1);
  // Cells outside the grids hold nothing.
  for (auto [x, y] : {std::pair{-1, 0}, {250, 1}, {1, 250}, {-70000, 70000}, {2, 1}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    EXPECT_EQ(map.SpecAt(x, y), -1);
    EXPECT_EQ(map.ListedSpecAt(x, y), -1);
    EXPECT_EQ(map.ChairSpecAt(x, y), -1);
    EXPECT_EQ(map.ObjectValueAt(x, y), -1);
    EXPECT_EQ(map.DoorKeyAt(x, y), -1);
    EXPECT_EQ(map.WarpLevelAt(x, y), -1);
  }
}

// A seat is offered only from the sides its value allows.
TEST_F(MapQueriesTest, ChairsAnswerFromTheOwnCharactersSide) {
  struct Side {
    int dx;
    int dy;
  };
  const Side kBelow{0, 1}, kLeft{-1, 0}, kRight{1, 0}, kAbove{0, -1};
  const std::vector<Side> seats[7] = {
      {kBelow},
      {kLeft},
      {kRight},
      {kAbove},
      {kBelow, kRight},
      {kLeft, kAbove},
      {kBelow, kLeft, kRight, kAbove},
  };
  MapSketch sketch = Fixture();
  for (int seat = 0; seat < 7; ++seat) sketch.specs.push_back({2 + 3 * seat, 12, seat + 1});
  Load(sketch);
  for (int seat = 0; seat < 7; ++seat) {
    const int x = 2 + 3 * seat;
    for (const Side side : {kBelow, kLeft, kRight, kAbove}) {
      SCOPED_TRACE(testing::Message() << "seat " << seat << " from " << side.dx << "," << side.dy);
      bool allowed = false;
      for (const Side a : seats[seat]) allowed = allowed || (a.dx == side.dx && a.dy == side.dy);
      PlaceOwnCharacter(x + side.dx, 12 + side.dy);
      EXPECT_EQ(map.ChairSpecAt(x, 12), allowed ? seat : -1);
    }
    PlaceOwnCharacter(x, 12);
    EXPECT_EQ(map.ChairSpecAt(x, 12), -1);
  }
  // Other listed values answer wherever the own character stands.
  PlaceOwnCharacter(0, 0);
  EXPECT_EQ(map.ChairSpecAt(15, 5), 21);
  // Seats are found by the first entry at the cell.
  PlaceOwnCharacter(11, 3);
  EXPECT_EQ(map.ChairSpecAt(10, 3), 2);
}

TEST_F(MapQueriesTest, FlashSoundIsPlacedByTheNearestFlashCell) {
  MapSketch sketch = Fixture();
  sketch.specs.push_back({5, 15, 34});
  sketch.specs.push_back({18, 15, 34});
  Load(sketch);
  const struct {
    int viewX;
    int viewY;
    int attenuation;
  } cases[] = {
      {5, 15, -1000},
      {0, 15, -1800},
      {20, 15, -1320},
      // 13 cells away would be -3080: no flash cell is near.
      {5, 2, -3000},
      {0, 0, -3000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.viewX << "," << c.viewY);
    map.SetViewTile(c.viewX, c.viewY);
    EXPECT_EQ(map.AmbientAttenuation(), c.attenuation);
  }
  Load(Fixture());
  map.SetViewTile(5, 15);
  EXPECT_EQ(map.AmbientAttenuation(), -3000);
}

// Each hit test over one cell of its kind, probed at the corners of its area
// (both edges inside) and just outside them. The view pixel position moves
// every cell's place on screen.
TEST_F(MapQueriesTest, ScreenHitTestsFindTheirKindOfCell) {
  const struct {
    const char* name;
    int d;
    platform::Point (MapController::*query)(std::int32_t, std::int32_t) const;
    int left;
    int top;
    int right;
    int bottom;
  } cases[] = {
      {"locker", 16, &MapController::Spec15At, 295, 86, 338, 169},
      {"chest", 9, &MapController::Spec8At, 298, 118, 335, 169},
      {"first board", 20, &MapController::Spec19To26At, 292, 92, 343, 168},
      {"last board", 27, &MapController::Spec19To26At, 292, 92, 343, 168},
      {"jukebox", 28, &MapController::Spec27At, 292, 92, 343, 168},
      {"closed door", 8, &MapController::Spec7At, 288, 46, 345, 169},
  };
  constexpr int kViewX = -120;
  constexpr int kViewY = 40;
  constexpr int kCellX = 7;
  constexpr int kCellY = 4;
  const int screenX = kViewX + 32 * (kCellX - kCellY);
  const int screenY = kViewY + 16 * (kCellX + kCellY);
  const platform::Point kMiss{-1, -1};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MapSketch sketch;
    sketch.width = 20;
    sketch.height = 20;
    // A cell of another kind at the same place is never found.
    sketch.specs = {{kCellX, kCellY, c.d == 16 ? 9 : 16}, {kCellX, kCellY, c.d}};
    Load(sketch);
    map.SetViewPixel(kViewX, kViewY);
    const auto at = [&](int dx, int dy) { return (map.*c.query)(screenX + dx, screenY + dy); };
    const platform::Point cell{kCellX, kCellY};
    EXPECT_EQ(at(c.left, c.top), cell);
    EXPECT_EQ(at(c.right, c.bottom), cell);
    EXPECT_EQ(at(c.left - 1, c.top), kMiss);
    EXPECT_EQ(at(c.right + 1, c.bottom), kMiss);
    EXPECT_EQ(at(c.left, c.top - 1), kMiss);
    EXPECT_EQ(at(c.right, c.bottom + 1), kMiss);
  }
}

TEST_F(MapQueriesTest, SignUnderThePointerIsTheFirstRead) {
  MapSketch sketch = Fixture();
  // Areas 62 pixels tall, one cell apart along x + y (16 pixels): they overlap.
  sketch.signs = {{6, 6, "Mill", "Flour"}, {7, 6, "Well", "Water"}};
  Load(sketch);
  map.SetViewPixel(0, 0);
  const int lowerX = 32 * (7 - 6);
  const int lowerY = 16 * (7 + 6);
  EXPECT_EQ(map.SignTextAt(lowerX + 300, lowerY + 110), "\x05MillFlour");
  // Below the first sign's area only the second one is hit.
  EXPECT_EQ(map.SignTextAt(lowerX + 333, lowerY + 164), "\x05WellWater");
  EXPECT_EQ(map.SignTextAt(lowerX + 334, lowerY + 164), "");
}

}  // namespace
}  // namespace world
