/*
 * Exercises the map controller's view state through the shared harness. It covers how the mouse
 * pixel and the view tile give the pointer cell, the four-tick glide of a view walk, the highlight
 * and the action lock, ambient and door sounds, door opening and closing, and the slow-tick
 * animation. Most behaviour is driven by Tick120 and a few counters by Tick600. Results are read
 * back from the controller or from the harness fakes: the sound log, the redraw count and the list
 * of preloaded wall graphics. The door fixture pins both the view tile and the fake sound's own
 * cell at (20, 20), so effect attenuations come out at -200 per cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map_fixtures.h"
#include "world/map_controller.h"
#include "world/tile_kind.h"

namespace world {
namespace {

using sampledata::MapSketch;
using Strings = std::vector<std::string>;

// Map-file kinds D of the cells used here (the listed value is D - 1).
constexpr int kDoorKind = TileKind::kDoor;
// Ambient sources are written one above their listed value, so the tile kind is raised by 1 here.
constexpr int kAmbientSourceKind = TileKind::kAmbientSource + 1;

class MapViewTest : public MapFixture {
 protected:
  // Runs n fast ticks, which move walks, count-downs and sounds.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) map.Tick120();
  }
  // The fake sound's log of ambient, fade and effect calls.
  Strings& SoundLog() { return harness.sound.log; }
  void ClearSoundLog() { harness.sound.log.clear(); }
};

TEST_F(MapViewTest, PointerCellFollowsTheViewTile) {
  struct Row {
    int px, py, viewX, viewY, cellX, cellY;
  };
  const Row rows[] = {
      // X = 620, Y = 640: 100 + 950 / 32 - 39, 100 + 334 / 32 - 10.
      {0, 0, 100, 100, 90, 100},
      // The middle of the view is the view tile itself.
      {320, 160, 100, 100, 100, 100},
      {320, 160, 7, 12, 7, 12},
      // One cell to the right on screen is x + 1, y - 1.
      {384, 160, 100, 100, 101, 99},
      {639, 479, 0, 0, 15, 5},
  };
  // Every row sets the view tile before the mouse position and reads the pointer cell back after
  // both.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.px << "," << r.py);
    map.SetViewTile(r.viewX, r.viewY);
    map.SetMousePosition(r.px, r.py);
    EXPECT_EQ(map.MouseTileX(), r.cellX);
    EXPECT_EQ(map.MouseTileY(), r.cellY);
  }
}

TEST_F(MapViewTest, MouseTileChangedIsTakenOnce) {
  // Raised from the start, so the first frame draws the pointer cell.
  EXPECT_TRUE(map.TakeMouseTileChanged());
  EXPECT_FALSE(map.TakeMouseTileChanged());
  map.SetViewTile(100, 100);
  map.SetMousePosition(0, 0);
  // Pixel (0, 0) with view (100, 100) lands on cell (90, 100), so the flag is raised again.
  EXPECT_TRUE(map.TakeMouseTileChanged());
  // A move within the cell changes nothing.
  map.SetMousePosition(1, 0);
  EXPECT_FALSE(map.TakeMouseTileChanged());
  // 64 pixels to the right is one cell across on screen, a different map cell.
  map.SetMousePosition(64, 0);
  EXPECT_TRUE(map.TakeMouseTileChanged());
  EXPECT_FALSE(map.TakeMouseTileChanged());
}

TEST_F(MapViewTest, ViewWalkGlidesOverFourTicks) {
  struct Step {
    int pixelX, pixelY, stepX, stepY;
    bool walking;
  };
  struct Row {
    int direction, tileX, tileY;
    std::vector<Step> steps;
  };
  // From view tile (10, 10); rest afterwards is 32 (vy - vx), -16 (vx + vy).
  const Row rows[] = {
      {3,
       11,
       10,
       {{-8, -324, 6, 3, true},
        {-16, -328, 4, 2, true},
        {-24, -332, 2, 1, true},
        {-32, -336, 0, 0, false}}},
      {0,
       10,
       11,
       {{8, -324, -6, 3, true},
        {16, -328, -4, 2, true},
        {24, -332, -2, 1, true},
        {32, -336, 0, 0, false}}},
      {1,
       9,
       10,
       {{8, -316, -6, -3, true},
        {16, -312, -4, -2, true},
        {24, -308, -2, -1, true},
        {32, -304, 0, 0, false}}},
      {2,
       10,
       9,
       {{-8, -316, 6, -3, true},
        {-16, -312, 4, -2, true},
        {-24, -308, 2, -1, true},
        {-32, -304, 0, 0, false}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "direction " << r.direction);
    // Every row starts from tile (10, 10), so the expected tiles differ only by direction: 3 gives
    // x + 1, 0 gives y + 1, 1 gives x - 1 and 2 gives y - 1.
    map.SetViewTile(10, 10);
    Ticks(1);  // at rest
    // The walk counts as both running and pending before any tick.
    map.StartViewWalk(r.direction);
    EXPECT_TRUE(map.IsViewWalking());
    EXPECT_TRUE(map.ViewWalkPending());
    for (std::size_t i = 0; i < r.steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "tick " << i + 1);
      // The tile moves on the first tick, and the pixel then sits at rest plus four times the step
      // values. For direction 3 that is -32 + 4 * 6 = -8 and -336 + 4 * 3 = -324.
      map.Tick120();
      const Step& s = r.steps[i];
      EXPECT_EQ(map.ViewTileX(), r.tileX);
      EXPECT_EQ(map.ViewTileY(), r.tileY);
      EXPECT_EQ(map.ViewPixelX(), s.pixelX);
      EXPECT_EQ(map.ViewPixelY(), s.pixelY);
      EXPECT_EQ(map.ViewStepX(), s.stepX);
      EXPECT_EQ(map.ViewStepY(), s.stepY);
      EXPECT_EQ(map.IsViewWalking(), s.walking);
    }
    // The pointer cell stays stale until the tick after the walk.
    EXPECT_TRUE(map.ViewWalkPending());
    // This extra tick clears the pending flag without moving the pixel.
    map.Tick120();
    EXPECT_FALSE(map.ViewWalkPending());
    EXPECT_EQ(map.ViewPixelX(), r.steps.back().pixelX);
    EXPECT_EQ(map.ViewPixelY(), r.steps.back().pixelY);
  }
}

TEST_F(MapViewTest, ANewRequestRestartsTheWalkFromTheMovedTile) {
  map.SetViewTile(10, 10);
  map.StartViewWalk(3);
  Ticks(2);
  // Two ticks into the walk the step reads 3.
  EXPECT_EQ(map.ViewWalkStep(), 3);
  map.StartViewWalk(3);
  // The new walk starts from tile 11, so one tick puts the tile at 12 with the step at 2.
  map.Tick120();
  EXPECT_EQ(map.ViewTileX(), 12);
  EXPECT_EQ(map.ViewWalkStep(), 2);
  // Step 1 again: 32 (10 - 12) + 32 - 8.
  EXPECT_EQ(map.ViewPixelX(), -40);
  Ticks(3);
  EXPECT_FALSE(map.IsViewWalking());
  // Three more ticks end the walk at the rest position of tile (12, 10): 32 * (10 - 12) = -64.
  EXPECT_EQ(map.ViewPixelX(), -64);
}

TEST_F(MapViewTest, DirectionsOutsideTheFourStartNoWalk) {
  map.SetViewTile(10, 10);
  map.StartViewWalk(4);
  map.StartViewWalk(-1);
  // Both 4 and -1 are ignored, and the next tick leaves the tile at (10, 10).
  EXPECT_FALSE(map.IsViewWalking());
  map.Tick120();
  EXPECT_EQ(map.ViewTileX(), 10);
  EXPECT_EQ(map.ViewTileY(), 10);
}

TEST_F(MapViewTest, StalePointerCellIsFoundAgainAtRest) {
  map.SetViewTile(100, 100);
  map.SetMousePosition(0, 0);
  // Takes the raised flag, so the checks below see only what the walk raises.
  map.TakeMouseTileChanged();
  map.StartViewWalk(3);
  Ticks(4);
  // While the view glides the cell is not looked up again.
  EXPECT_EQ(map.MouseTileX(), 90);
  EXPECT_TRUE(map.TakeMouseTileChanged());
  map.Tick120();
  // One tick after the walk the cell is looked up again. The view moved to x + 1, so the same
  // pixel now falls on x 91.
  EXPECT_EQ(map.MouseTileX(), 91);
  EXPECT_EQ(map.MouseTileY(), 100);
  EXPECT_TRUE(map.TakeMouseTileChanged());
  map.Tick120();
  // With the cell settled, a further tick raises nothing.
  EXPECT_FALSE(map.TakeMouseTileChanged());
}

TEST_F(MapViewTest, HighlightShowsForSevenTicksAndRedraws) {
  // The highlight is active at once; after six ticks one tick remains.
  map.SetHighlight(4, 5);
  EXPECT_TRUE(map.HighlightActive());
  EXPECT_EQ(map.HighlightX(), 4);
  EXPECT_EQ(map.HighlightY(), 5);
  Ticks(6);
  EXPECT_TRUE(map.HighlightActive());
  EXPECT_EQ(map.HighlightTicks(), 1);
  map.Tick120();
  // The seventh tick ends it.
  EXPECT_FALSE(map.HighlightActive());
  Ticks(3);
  // The ten ticks in all gave seven redraws.
  EXPECT_EQ(harness.redraws, 7);
}

TEST_F(MapViewTest, ActionLockLastsUntilTheSecondTick) {
  map.Tick120();
  EXPECT_FALSE(map.ActionsLocked());
  map.LockActions();
  EXPECT_TRUE(map.ActionsLocked());
  // LockActions lasts through the first tick after it and ends on the second.
  map.Tick120();
  EXPECT_TRUE(map.ActionsLocked());
  map.Tick120();
  EXPECT_FALSE(map.ActionsLocked());

  map.SetLoading();
  // Loading keeps the lock on for any number of ticks; only ClearLoading ends it.
  Ticks(3);
  EXPECT_TRUE(map.ActionsLocked());
  map.ClearLoading();
  EXPECT_FALSE(map.ActionsLocked());
}

TEST_F(MapViewTest, AmbientSoundIsHeardUpTo24Cells) {
  struct Row {
    int ambientSound;
    std::vector<MapSketch::Spec> sources;
    Strings heard;
  };
  const Row rows[] = {
      {5, {{34, 10, kAmbientSourceKind}}, {"ambient 5 at 24"}},
      {5, {{35, 10, kAmbientSourceKind}}, {"fade out"}},
      // The nearest source counts.
      {5, {{35, 10, kAmbientSourceKind}, {10, 13, kAmbientSourceKind}}, {"ambient 5 at 3"}},
      {5, {}, {"fade out"}},
      {0, {{10, 11, kAmbientSourceKind}}, {"fade out"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::PrintToString(r.heard));
    MapSketch sketch = Room(60, 60);
    sketch.ambientSound = r.ambientSound;
    sketch.specs = r.sources;
    Load(sketch);
    // Distances are counted from the own character at (10, 10). (34, 10) is 24 away and heard,
    // while (35, 10) at 25 fades out. An ambient sound of 0 fades out whatever the sources.
    PlaceOwnCharacter(10, 10);
    ClearSoundLog();
    // One tick is enough for the ambient decision to be logged.
    map.Tick120();
    EXPECT_EQ(SoundLog(), r.heard);
  }
}

class MapDoorTest : public MapViewTest {
 protected:
  // Door A in wall layer 2, door B in wall layer 3, door C over empty walls.
  static constexpr int kAx = 21, kAy = 20, kBx = 13, kBy = 13, kCx = 30, kCy = 30;

  // Door A has graphic 300 in layer 2 and door B has 400 in layer 3; door C has nothing in either
  // layer.
  void SetUp() override {
    MapSketch sketch = Room(60, 60);
    sketch.specs = {{kAx, kAy, kDoorKind}, {kBx, kBy, kDoorKind}, {kCx, kCy, kDoorKind}};
    sketch.layers[2] = {{kAx, kAy, 300}};
    sketch.layers[3] = {{kBx, kBy, 400}};
    Load(sketch);
    map.SetViewTile(20, 20);
    // The fake sound's own cell matches the view tile, so its attenuation is -200 times the cell
    // distance from (20, 20).
    harness.sound.ownX = 20;
    harness.sound.ownY = 20;
    // The tests start from an empty log, whatever loading may have logged.
    ClearSoundLog();
  }
  const MapDoor& DoorAt(int x, int y) const {
    for (const MapDoor& door : map.Doors())
      if (door.x == x && door.y == y) return door;
    // Reports the missing door, then returns the first door so the caller still gets a reference;
    // this needs at least one door to exist.
    ADD_FAILURE() << "no door at " << x << "," << y;
    return map.Doors().front();
  }
  // Door sounds only: the ambient loop is left out.
  Strings Effects() const {
    Strings effects;
    for (const std::string& line : harness.sound.log)
      if (line.rfind("effect", 0) == 0) effects.push_back(line);
    return effects;
  }
};

TEST_F(MapDoorTest, OpeningShowsTheNextGraphicAndFreesTheCell) {
  EXPECT_TRUE(map.IsBlocked(kAx, kAy));
  map.OpenDoor(kAx, kAy);
  map.OpenDoor(kBx, kBy);
  // Opening raises each wall graphic by one, 300 to 301 and 400 to 401. Both are preloaded in that
  // order, and each door asks for one redraw.
  EXPECT_EQ(map.Layer(2).At(kAx, kAy), 301);
  EXPECT_EQ(map.Layer(3).At(kBx, kBy), 401);
  EXPECT_EQ(harness.preloadedWalls, (std::vector<std::int32_t>{301, 401}));
  EXPECT_EQ(harness.redraws, 2);
  const MapDoor& a = DoorAt(kAx, kAy);
  EXPECT_EQ(a.open, 1);
  // An opened door stays open 24 ticks and keeps its old graphic to put back on closing.
  EXPECT_EQ(a.openCountdown, 24);
  EXPECT_EQ(a.savedGraphic, 300);
  EXPECT_EQ(map.SpecAt(kAx, kAy), TileKind::kOpenDoor);
  EXPECT_FALSE(map.IsBlocked(kAx, kAy));

  // An open door is not opened again, nor is its count-down renewed.
  map.Tick120();
  // One tick later the door is at 23; opening it again changes neither the graphic nor the
  // count-down.
  map.OpenDoor(kAx, kAy);
  EXPECT_EQ(map.Layer(2).At(kAx, kAy), 301);
  EXPECT_EQ(DoorAt(kAx, kAy).openCountdown, 23);
  // A cell without a door opens nothing.
  map.OpenDoor(kAx + 1, kAy);
  // A cell without a door causes no preload.
  EXPECT_EQ(harness.preloadedWalls.size(), 2u);
}

TEST_F(MapDoorTest, DoorsEndingOnOneTickCloseOnTwoTicksEarlierFirst) {
  map.OpenDoor(kAx, kAy);
  map.OpenDoor(kBx, kBy);
  // Both doors opened on the same tick, so after 23 ticks both are still open.
  Ticks(23);
  EXPECT_EQ(DoorAt(kAx, kAy).open, 1);
  EXPECT_EQ(DoorAt(kBx, kBy).open, 1);
  EXPECT_TRUE(Effects().empty());

  // The 24th tick closes only door A. Its graphic goes back to 300, its saved graphic is reset and
  // the cell blocks again, while door B is held at 1.
  map.Tick120();
  EXPECT_EQ(DoorAt(kAx, kAy).open, 0);
  EXPECT_EQ(DoorAt(kAx, kAy).savedGraphic, 0);
  EXPECT_EQ(map.Layer(2).At(kAx, kAy), 300);
  EXPECT_EQ(map.SpecAt(kAx, kAy), TileKind::kClosedDoor);
  EXPECT_TRUE(map.IsBlocked(kAx, kAy));
  EXPECT_EQ(DoorAt(kBx, kBy).open, 1);
  EXPECT_EQ(DoorAt(kBx, kBy).openCountdown, 1);
  EXPECT_EQ(map.Layer(3).At(kBx, kBy), 401);
  // Door A is one cell from the own character.
  EXPECT_EQ(Effects(), Strings{"effect 23 at -200"});

  map.Tick120();
  EXPECT_EQ(DoorAt(kBx, kBy).open, 0);
  EXPECT_EQ(map.Layer(3).At(kBx, kBy), 400);
  EXPECT_EQ(map.SpecAt(kBx, kBy), TileKind::kClosedDoor);
  // Door B closes on the next tick. It lies 7 + 7 = 14 cells from (20, 20), so -200 * 14 = -2800.
  EXPECT_EQ(Effects(), (Strings{"effect 23 at -200", "effect 23 at -2800"}));
}

TEST_F(MapDoorTest, DoorOverEmptyWallLayersOpensAndRestoresNothing) {
  map.OpenDoor(kCx, kCy);
  const MapDoor& c = DoorAt(kCx, kCy);
  EXPECT_EQ(c.open, 1);
  EXPECT_EQ(c.openCountdown, 24);
  EXPECT_EQ(c.savedGraphic, 0);
  EXPECT_EQ(map.SpecAt(kCx, kCy), TileKind::kOpenDoor);
  EXPECT_TRUE(harness.preloadedWalls.empty());
  // Without a wall graphic nothing is preloaded and no redraw is asked for, yet the door still
  // opens with the 24-tick count-down.
  EXPECT_EQ(harness.redraws, 0);

  Ticks(24);
  EXPECT_EQ(DoorAt(kCx, kCy).open, 0);
  EXPECT_EQ(map.SpecAt(kCx, kCy), TileKind::kClosedDoor);
  // Closing restores nothing, so both wall layers stay 0.
  for (int layer : {2, 3}) EXPECT_EQ(map.Layer(layer).At(kCx, kCy), 0);
}

TEST_F(MapDoorTest, ClosingSoundsOnlyNearTheViewTile) {
  struct Row {
    int dx, dy;
    bool heard;
  };
  // Up to 14 cells where the door lies above and left of the view tile on
  // both axes, else up to 12.
  const Row rows[] = {
      {-7, -7, true}, {-7, -8, false}, {6, 6, true}, {6, 7, false}, {-12, 0, true}, {0, -13, false},
  };
  // (-7, -7) is 14 away and heard, (-7, -8) at 15 is not. (6, 6) at 12 is heard, (6, 7) at 13 is
  // not.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dx << "," << r.dy);
    // The door's cell from the view tile, which stands where door C is.
    map.SetViewTile(kCx - r.dx, kCy - r.dy);
    ClearSoundLog();
    map.OpenDoor(kCx, kCy);
    // Each row opens door C and lets all 24 ticks run, so the door is closed again for the next
    // row; a heard row logs one effect.
    Ticks(24);
    EXPECT_EQ(Effects().size(), r.heard ? 1u : 0u);
  }
}

TEST_F(MapViewTest, SlowTickAnimatesFlashesAndRedrawsWhenAsked) {
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) {
    // Each slow tick moves the animation counter through 0 to 3 and back, without asking for a
    // redraw.
    map.Tick600();
    frames.push_back(map.AnimationCounter());
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1}));
  EXPECT_EQ(harness.redraws, 0);

  // The flash count-down drops by one per slow tick and asks for a redraw only when it reaches 0.
  map.SetFlashCountdown(2);
  map.Tick600();
  EXPECT_EQ(map.FlashCountdown(), 1);
  EXPECT_EQ(harness.redraws, 0);
  map.Tick600();
  EXPECT_EQ(map.FlashCountdown(), 0);
  EXPECT_EQ(harness.redraws, 1);

  // A deferred redraw happens on the next slow tick, and only once.
  map.SetDeferredRedraw();
  map.Tick600();
  EXPECT_EQ(harness.redraws, 2);
  map.Tick600();
  EXPECT_EQ(harness.redraws, 2);
}

}  // namespace
}  // namespace world
