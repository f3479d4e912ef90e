#include "graphics/surface_player_resources.h"

#include <gtest/gtest.h>

#include "core/config.h"

namespace graphics {
namespace {

bool Black(const platform::Surface& strip) {
  for (int y = 0; y < strip.Height(); ++y)
    for (int x = 0; x < strip.Width(); ++x)
      if (strip.GetPixel(x, y) != 0) return false;
  return true;
}

TEST(SurfacePlayerResourcesTest, StripsAreBlackWhenMadeAndAfterEveryClear) {
  core::Config config(core::Config::Mode::Client, "/nonexistent/quarvel-graphics-test");
  GfxTransfers transfers(config);
  platform::Surface screen(640, 480);
  Fonts fonts(true, screen);
  SurfacePlayerResources resources(transfers, fonts);
  const auto bothBlack = [&resources] {
    return Black(resources.StripSurface(PlayerResources::kFront)) &&
           Black(resources.StripSurface(PlayerResources::kBack));
  };
  EXPECT_TRUE(bothBlack());
  resources.ClearStrips();
  EXPECT_TRUE(bothBlack());
  platform::Surface cell(24, 43);
  cell.Clear(0x808080);
  ASSERT_TRUE(resources.BlitBody(PlayerResources::kBack, 2, 5, 7, cell, cell.Bounds()));
  EXPECT_EQ(resources.StripSurface(PlayerResources::kBack).GetPixel(2 * 68 + 5, 7), 0x808080u);
  resources.ClearStrips();
  EXPECT_TRUE(bothBlack());
  // Cleared again with nothing drawn since: still black.
  resources.ClearStrips();
  EXPECT_TRUE(bothBlack());
}

}  // namespace
}  // namespace graphics
