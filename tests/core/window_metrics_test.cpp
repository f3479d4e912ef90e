/*
 * Checks WindowMetrics' sizing helpers: the window size chosen at startup and on a scale command,
 * the client area for each scale factor, and the mapping of a point in the client area back to the
 * 640 by 480 logical screen.
 */
#include "core/window_metrics.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using platform::Point;
using platform::Size;

TEST(WindowMetricsTest, StartupSizing) {
  struct Case {
    int scale;
    bool force;
    int clientHeightAt500;
    Size expected;
    bool clientSized;
    int frameExtra;
  };
  // Frame extra rises one for one as clientHeightAt500 falls (470 gives 3, 440 gives 33). The
  // forced row gets the bare 1280 by 960 client area with clientSized set, and scale 0 acts as
  // scale 1.
  const Case cases[] = {
      {1, false, 480, {640, 500}, false, 0},
      {1, false, 470, {640, 503}, false, 3},
      {1, false, 440, {640, 512}, false, 33},  // cut to 512
      {2, false, 470, {1280, 992}, false, 3},
      {2, true, 470, {1280, 960}, true, 3},
      {4, false, 480, {2560, 1984}, false, 0},
      {0, false, 480, {640, 500}, false, 0},
  };
  for (const auto& c : cases) {
    const auto sizing = WindowMetrics::StartupSizing(c.scale, c.force, c.clientHeightAt500);
    EXPECT_EQ(sizing.size, c.expected) << c.scale << " " << c.clientHeightAt500;
    EXPECT_EQ(sizing.clientSized, c.clientSized);
    EXPECT_EQ(sizing.frameExtraHeight, c.frameExtra);
  }
}

TEST(WindowMetricsTest, ScaleCommandSizing) {
  EXPECT_EQ(WindowMetrics::ScaleSizing(3, false, 0).size, (Size{1920, 1488}));
  EXPECT_EQ(WindowMetrics::ScaleSizing(3, true, 0).size, (Size{1920, 1440}));
  EXPECT_EQ(WindowMetrics::ScaleSizing(1, false, 7).size, (Size{640, 507}));
  EXPECT_EQ(WindowMetrics::ClientAreaSize(3), (Size{1920, 1440}));
  // Scale 9 gives the scale-4 area, so factors above 4 are held to 4.
  EXPECT_EQ(WindowMetrics::ClientAreaSize(9), (Size{2560, 1920}));
}

TEST(WindowMetricsTest, MousePositionsScaleToTheLogicalScreen) {
  struct Case {
    Point client;
    Size clientSize;
    Point expected;
  };
  // Points scale by 640 over the client width and 480 over its height: 100,101 in 1920 by 1440
  // gives 33.3 and 33.7, kept as 33,33. The full client size maps to 640,480 and is not clamped.
  const Case cases[] = {
      {{0, 0}, {640, 480}, {0, 0}},
      {{639, 479}, {640, 480}, {639, 479}},
      {{1279, 959}, {1280, 960}, {639, 479}},
      {{1280, 960}, {1280, 960}, {640, 480}},
      {{100, 101}, {1920, 1440}, {33, 33}},
      {{-3, -3}, {1280, 960}, {-1, -1}},  // truncated toward zero
      {{5, 5}, {0, 0}, {5, 5}},            // a window with no area scales nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(WindowMetrics::ScaleMouse(c.client, c.clientSize), c.expected)
        << c.client.x << "," << c.client.y;
}

}  // namespace
}  // namespace core
