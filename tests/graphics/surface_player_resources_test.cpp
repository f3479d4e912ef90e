#include "graphics/surface_player_resources.h"

#include <gtest/gtest.h>

#include <string>

#include "core/config.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "support/test_pictures.h"

namespace graphics {
namespace {

using platform::Rect;
using platform::Surface;

bool Black(const Surface& strip) {
  for (int y = 0; y < strip.Height(); ++y)
    for (int x = 0; x < strip.Width(); ++x)
      if (strip.GetPixel(x, y) != 0) return false;
  return true;
}

class SurfacePlayerResourcesTest : public ::testing::Test {
 protected:
  core::Config config_{core::Config::Mode::Client, "/nonexistent/quarvel-graphics-test"};
  GfxTransfers transfers_{config_};
  Surface screen_{640, 480};
  Fonts fonts_{true, screen_};
  SurfacePlayerResources resources_{transfers_, fonts_};
};

TEST_F(SurfacePlayerResourcesTest, StripsAreBlackWhenMadeAndAfterEveryClear) {
  const auto bothBlack = [this] {
    return Black(resources_.StripSurface(PlayerResources::kFront)) &&
           Black(resources_.StripSurface(PlayerResources::kBack));
  };
  EXPECT_TRUE(bothBlack());
  resources_.ClearStrips();
  EXPECT_TRUE(bothBlack());
  Surface cell(24, 43);
  cell.Clear(0x808080);
  ASSERT_TRUE(resources_.BlitBody(PlayerResources::kBack, 2, 5, 7, cell, cell.Bounds()));
  const Rect frame = PlayerResources::StripFrameRect(2);
  EXPECT_EQ(resources_.StripSurface(PlayerResources::kBack).GetPixel(frame.left + 5, frame.top + 7),
            0x808080u);
  resources_.ClearStrips();
  EXPECT_TRUE(bothBlack());
  // Cleared again with nothing drawn since: still black.
  resources_.ClearStrips();
  EXPECT_TRUE(bothBlack());
}

// Each frame of the strips holds what the same draws leave on frames side by
// side, a picture 68 frames wide: a part or cell that passes its frame's edge
// goes on in the next frame, is cut at the first and last frame's outer
// edges and at the top and bottom, and a cell that does not fit there whole is
// not drawn at all.
TEST_F(SurfacePlayerResourcesTest, FramesHoldWhatFramesSideBySideWouldHold) {
  constexpr int kWidth = PlayerResources::kFrameWidth;
  constexpr int kHeight = PlayerResources::kFrameHeight;
  constexpr int kCount = PlayerResources::kFrameCount;
  // Black pixels in the art are its transparent colour.
  Surface art = testpictures::Picture(90, 50, testpictures::Colours(9));
  for (int y = 0; y < art.Height(); y += 3) art.SetPixel((y * 7) % art.Width(), y, 0);
  modulekit::ResourceModuleWriter writer;
  constexpr std::int64_t kPart = 101;
  writer.AddBitmap(kPart, modulekit::EncodeDib(art, {24}));
  const auto module = platform::ResourceModule::FromBytes(writer.Build());
  ASSERT_NE(module, nullptr);

  Surface sideBySide(kWidth * kCount, kHeight);
  const auto part = [&](PlayerResources::Strip strip, int frame, int x, int y) {
    EXPECT_EQ(resources_.CopyPart(strip, frame, x, y, module.get(), kPart),
              (platform::Size{art.Width(), art.Height()}));
    if (strip != PlayerResources::kFront) return;
    ASSERT_TRUE(transfers_.LoadBitmap(module.get(), kPart));
    transfers_.SetTransparentColour(0);
    ASSERT_TRUE(transfers_.BeginDraw(sideBySide));
    transfers_.DrawAt(sideBySide, x + kWidth * frame, y);
    transfers_.EndDraw(sideBySide);
  };
  const auto cell = [&](int frame, int x, int y, const Rect& from, bool fits) {
    SCOPED_TRACE("cell in frame " + std::to_string(frame) + " at " + std::to_string(x) + "," +
                 std::to_string(y));
    EXPECT_EQ(resources_.BlitBody(PlayerResources::kFront, frame, x, y, art, from), fits);
    EXPECT_EQ(sideBySide.BltFast(x + kWidth * frame, y, art, from,
                                 platform::BltKey::SourceColourKey),
              fits);
  };
  part(PlayerResources::kFront, 0, 30, 10);    // into frame 1
  part(PlayerResources::kFront, 3, -20, -6);   // back into frame 2, cut at the top
  part(PlayerResources::kFront, 5, 10, 60);    // cut at the bottom
  part(PlayerResources::kFront, 0, -50, 20);   // cut at the left edge
  part(PlayerResources::kFront, 10, 20, 0);    // cut at the right edge
  part(PlayerResources::kFront, 9, 100, 30);   // wholly in frame 10
  part(PlayerResources::kBack, 4, 40, 40);     // the other strip only
  cell(6, 50, 20, {10, 5, 40, 45}, true);      // across frames 6 and 7
  cell(7, 43, 2, {0, 0, 25, 58}, false);       // past the bottom
  cell(10, 50, 0, {0, 0, 25, 40}, false);      // past the last frame
  cell(0, -1, 0, {0, 0, 25, 40}, false);       // before the first
  cell(8, 0, 0, {80, 0, 95, 10}, false);       // outside the art

  const Surface& strip = resources_.StripSurface(PlayerResources::kFront);
  for (int n = 0; n < kCount; ++n)
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rect frame = PlayerResources::StripFrameRect(n);
        ASSERT_EQ(strip.GetPixel(frame.left + x, frame.top + y),
                  sideBySide.GetPixel(kWidth * n + x, y))
            << "frame " << n << " at " << x << "," << y;
      }
}

// The keyed frames the map view draws follow the strips: each draws what a
// keyed blit of its frame draws, made again once the strip is drawn on or
// cleared, and a frame outside the strip draws nothing.
TEST_F(SurfacePlayerResourcesTest, KeyedFramesFollowTheStrips) {
  const auto drawsLikeItsFrame = [this](PlayerResources::Strip strip, int n) {
    const Rect frame = PlayerResources::StripFrameRect(n);
    Surface expected(PlayerResources::kFrameWidth, PlayerResources::kFrameHeight);
    expected.Clear(0x123456);
    Surface drawn = expected;
    expected.BltFast(0, 0, resources_.StripSurface(strip), frame,
                     platform::BltKey::SourceColourKey);
    resources_.KeyedStripFrame(strip, n).Draw(drawn, 0, 0, drawn.Bounds(), false);
    for (int y = 0; y < drawn.Height(); ++y)
      for (int x = 0; x < drawn.Width(); ++x)
        if (drawn.GetPixel(x, y) != expected.GetPixel(x, y)) return false;
    return true;
  };
  Surface cell(24, 43);
  cell.Clear(0x808080);
  cell.SetPixel(3, 4, 0);
  EXPECT_TRUE(drawsLikeItsFrame(PlayerResources::kBack, 2));
  ASSERT_TRUE(resources_.BlitBody(PlayerResources::kBack, 2, 5, 7, cell, cell.Bounds()));
  EXPECT_TRUE(drawsLikeItsFrame(PlayerResources::kBack, 2));
  EXPECT_TRUE(drawsLikeItsFrame(PlayerResources::kFront, 2));
  // The same frame asked for again, nothing drawn since: the same sprite.
  const platform::KeyedSprite* first = &resources_.KeyedStripFrame(PlayerResources::kBack, 2);
  EXPECT_EQ(&resources_.KeyedStripFrame(PlayerResources::kBack, 2), first);
  ASSERT_TRUE(resources_.BlitBody(PlayerResources::kBack, 2, 30, 30, cell, cell.Bounds()));
  EXPECT_TRUE(drawsLikeItsFrame(PlayerResources::kBack, 2));
  resources_.ClearStrips();
  EXPECT_TRUE(drawsLikeItsFrame(PlayerResources::kBack, 2));

  for (const int n : {-1, PlayerResources::kFrameCount}) {
    Surface target(PlayerResources::kFrameWidth, PlayerResources::kFrameHeight);
    EXPECT_EQ(resources_.KeyedStripFrame(PlayerResources::kFront, n).Width(), 0) << n;
    EXPECT_FALSE(resources_.KeyedStripFrame(PlayerResources::kFront, n)
                     .Draw(target, 0, 0, {0, 0, 1, 1}, false));
  }
}

}  // namespace
}  // namespace graphics
