/*
 * Checks GameGraphics against a 640x480 screen cleared to kGround: keyed and blended blits clipped
 * to a 620x300 view whose top-left sits at screen (9, 8), item pictures fetched through a fake
 * InventoryImages, dialog surfaces with fixed sizes and loaders, and static source rectangles with
 * fixed values. Changed() gives the bounding box of every pixel that differs from kGround, so each
 * drawing test checks both where ink landed and what was left alone. GameGraphics is declared last
 * in the fixture, so the screen, blender, transfers and fake items it is built from exist first;
 * its lambda counts redraw requests.
 */
#include "graphics/game_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/config.h"
#include "modulekit/dib_writer.h"
#include "modulekit/resource_module_writer.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"

namespace graphics {
namespace {

using platform::Pixel;
using platform::Point;
using platform::Rect;
using platform::Surface;

constexpr Pixel kGround = 0x101010;
// Each channel differs from kGround, so a blend can be checked channel by channel.
constexpr Pixel kSprite = 0xC08040;

// Counts how often each image is asked for and hands out only the images stored in loaded; any
// other image gives an empty SurfaceImage.
class FakeInventoryImages : public InventoryImages {
 public:
  bool RequestInventoryImage(int image) override {
    // Counted whether or not the image is present, so a test can see every request.
    requested[image]++;
    return loaded.count(image) != 0;
  }
  SurfaceImage GetInventoryImage(int image) override {
    const auto it = loaded.find(image);
    if (it == loaded.end()) return {};
    // Points at the Surface held in the map; std::map nodes stay put when other entries are added,
    // so the pointer stays valid.
    return {&it->second, it->second.Bounds()};
  }
  std::map<int, int> requested;
  std::map<int, Surface> loaded;
};

class GameGraphicsTest : public ::testing::Test {
 protected:
  GameGraphicsTest() { screen_.Clear(kGround); }

  // A sprite of w x h in one colour, with its top-left pixel black (the key).
  static Surface Sprite(int w, int h) {
    Surface s(w, h);
    s.Clear(kSprite);
    // Blit leaves black pixels undrawn, as the colour-key test shows, so this corner marks the key
    // in every sprite.
    s.SetPixel(0, 0, 0);
    return s;
  }
  Rect Changed() const { return testpictures::ChangedBox(screen_, kGround); }

  test_support::TempFolder folder_;
  core::Config config_{core::Config::Mode::Client, folder_.Path()};
  GfxTransfers transfers_{config_};
  Surface screen_{640, 480};
  ExtBlts blender_{screen_};
  FakeInventoryImages items_;
  int redraws_ = 0;
  // Members are built in declaration order, so everything GameGraphics takes is ready before it.
  GameGraphics graphics_{screen_, blender_, transfers_, items_, [this] { ++redraws_; }};
};

// Worked from the cases: the view is 620x300 at screen (9, 8), so "wholly inside" at (100, 50)
// lands at (109, 58). A right edge at x = 0 still counts as in view (-64 in, -65 out), and x = 625
// and 629 are in view even though no column shows.
TEST_F(GameGraphicsTest, VisibilityAndClipEdgeCases) {
  struct Case {
    const char* name;
    int x, y;
    Rect source;
    bool inView;
    Rect clipped;
    Rect drawnOnScreen;  // empty when nothing is drawn
  };
  const Case cases[] = {
      {"wholly inside", 100, 50, {0, 0, 64, 32}, true, {0, 0, 64, 32}, {109, 58, 173, 90}},
      {"right edge at x = 0", -64, 10, {0, 0, 64, 32}, true, {64, 0, 64, 32}, {}},
      {"one column left of the view", -65, 10, {0, 0, 64, 32}, false, {}, {}},
      {"at x = 625, right of the view", 625, 10, {0, 0, 64, 32}, true, {0, 0, 0, 32}, {}},
      {"beyond the placement's right", 630, 10, {0, 0, 64, 32}, false, {}, {}},
      {"below the placement's bottom", 10, 309, {0, 0, 64, 32}, false, {}, {}},
      {"cut left and bottom", -10, 290, {0, 0, 64, 32}, true, {10, 0, 64, 10}, {9, 298, 63, 308}},
      {"cut right and top", 600, -5, {100, 0, 164, 32}, true, {100, 5, 120, 32}, {609, 8, 629, 35}},
      {"at x = 629, the last the test lets through",
       629,
       0,
       {0, 0, 64, 32},
       true,
       {0, 0, 0, 32},
       {}},
      {"wider than the view",
       -10,
       -10,
       {0, 0, 700, 400},
       true,
       {10, 10, 630, 310},
       {9, 8, 629, 308}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameGraphics::InView(c.x, c.y, c.source), c.inView);
    if (c.inView) {
      // ClipToView is only checked for placements InView accepts.
      EXPECT_EQ(GameGraphics::ClipToView(c.x, c.y, c.source), c.clipped);
    }
    const Surface sprite = Sprite(c.source.right, c.source.bottom);
    screen_.Clear(kGround);
    // Blit returns the InView answer even when clipping leaves nothing to draw.
    EXPECT_EQ(graphics_.Blit(c.x, c.y, sprite, c.source), c.inView);
    EXPECT_EQ(Changed(), c.drawnOnScreen);
  }
}

// x = 625 follows the same rule: 625 + 64 - 620 = 69 is more than 64, so its right edge is also 0.
TEST_F(GameGraphicsTest, ClipOfARightEdgeThatGoesNegativeIsZero) {
  // x + w - 620 = 84 is more than right = 64, so right would be -20.
  EXPECT_EQ(GameGraphics::ClipToView(620, 0, {0, 0, 64, 32}), (Rect{0, 0, 0, 32}));
}

TEST_F(GameGraphicsTest, BlitKeepsTheColourKeyAndReadsTheClippedSource) {
  Surface sprite(4, 4);
  // Each pixel records where it sits: red is x + 1 and green is y + 1, so a screen pixel shows
  // which source pixel it came from.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) sprite.SetPixel(x, y, 0x010000u * (x + 1) + 0x000100u * (y + 1));
  sprite.SetPixel(3, 3, 0);
  // At (-2, -1) the clip drops the source's first two columns and first row.
  graphics_.Blit(-2, -1, sprite, sprite.Bounds());
  // Source (2, 1) lands on the view's first pixel, the surface's (9, 8).
  EXPECT_EQ(screen_.GetPixel(9, 8), 0x030200u);
  // Source (3, 2) lands one pixel right of and one below the view's first pixel.
  EXPECT_EQ(screen_.GetPixel(10, 9), 0x040300u);
  EXPECT_EQ(screen_.GetPixel(9, 10), 0x030400u);
  EXPECT_EQ(screen_.GetPixel(10, 10), kGround);  // source (3, 3), the key
  // Only source columns 2 to 3 and rows 1 to 3 show, a 2x3 box.
  EXPECT_EQ(Changed(), (Rect{9, 8, 11, 11}));
}

TEST_F(GameGraphicsTest, BlendsClipLikeTheKeyedBlit) {
  const Surface sprite = Sprite(64, 32);
  graphics_.AlphaBlit(-10, 290, sprite, sprite.Bounds(), 128);
  EXPECT_EQ(Changed(), (Rect{9, 298, 63, 308}));
  // 0x684828 is the channel mean of kSprite and kGround: (0xC0 + 0x10) / 2 = 0x68, (0x80 + 0x10) /
  // 2 = 0x48, (0x40 + 0x10) / 2 = 0x28. Alpha 128 gives the same pixel as HalfBlit.
  EXPECT_EQ(screen_.GetPixel(9, 298), 0x684828u);

  screen_.Clear(kGround);
  // 615 + 64 - 620 = 59 columns are cut on the right, leaving 5 at screen x 624 to 628; the top 20
  // rows are cut, leaving 12 at screen y 8 to 19.
  graphics_.HalfBlit(615, -20, sprite, sprite.Bounds());
  EXPECT_EQ(Changed(), (Rect{624, 8, 629, 20}));
  EXPECT_EQ(screen_.GetPixel(624, 8), 0x684828u);

  screen_.Clear(kGround);
  // Both placements clip to zero width, so neither blend draws.
  graphics_.AlphaBlit(625, 0, sprite, sprite.Bounds(), 255);
  graphics_.HalfBlit(-64, 0, sprite, sprite.Bounds());
  EXPECT_EQ(Changed(), Rect{});
}

TEST_F(GameGraphicsTest, DrawItemImageBlitsLoadedPicturesAndAsksAgainForOthers) {
  // Not yet loaded: one request and one redraw request, and nothing is drawn.
  graphics_.DrawItemImage(3, 4, 7);
  EXPECT_EQ(items_.requested[7], 1);
  EXPECT_EQ(redraws_, 1);
  EXPECT_EQ(Changed(), Rect{});

  items_.loaded.emplace(7, Sprite(5, 6));
  // Drawn at (0, 1) with no view offset and no view clipping; once the picture is loaded, no
  // further redraw is asked for.
  graphics_.DrawItemImage(0, 1, 7);  // screen coordinates, outside the view
  EXPECT_EQ(redraws_, 1);
  EXPECT_EQ(Changed(), (Rect{0, 1, 5, 7}));
  EXPECT_EQ(screen_.GetPixel(0, 1), kGround);  // the key
}

TEST_F(GameGraphicsTest, DialogSurfacesAndFills) {
  // Sizes are listed in DialogSurface order.
  const Point sizes[] = {{290, 125}, {290, 189}, {265, 148}, {385, 420}, {284, 137}, {182, 290},
                         {225, 185}, {420, 290}, {405, 580}, {455, 170}, {405, 290}};
  for (int i = 0; i < GameGraphics::kDialogSurfaceCount; ++i) {
    const Surface& s = graphics_.Dialog(static_cast<GameGraphics::DialogSurface>(i));
    EXPECT_EQ(s.Width(), sizes[i].x) << i;
    EXPECT_EQ(s.Height(), sizes[i].y) << i;
  }
  EXPECT_EQ(graphics_.BlackFill(), 0u);
  EXPECT_EQ(graphics_.ViewFill(), 0x080808u);
}

TEST_F(GameGraphicsTest, DialogLoadersDrawIntoTheirFixedSurfaces) {
  using Loader = bool (GameGraphics::*)(const platform::ResourceModule*, std::int64_t);
  // Listed in DialogSurface order, since loaders[i] is checked against Dialog(i).
  const Loader loaders[] = {&GameGraphics::LoadMessageBox,
                            &GameGraphics::LoadQuestionBox,
                            &GameGraphics::LoadInputBox,
                            &GameGraphics::LoadFormPopup,
                            &GameGraphics::LoadPopupMenu,
                            &GameGraphics::LoadButtonSheet,
                            &GameGraphics::LoadCaptchaBackground,
                            &GameGraphics::LoadVisualDocBackground,
                            &GameGraphics::LoadPaperdollBackground,
                            &GameGraphics::LoadHotkeyBar,
                            &GameGraphics::LoadBookBackground};
  // A bitmap smaller than any dialog surface, and one larger than all.
  const Surface small = testpictures::Picture(30, 20, testpictures::Colours(9));
  // 500x600 is larger than every dialog surface, the largest being 455 wide and 580 high.
  const Surface large = testpictures::Picture(500, 600, testpictures::Colours(9));
  modulekit::ResourceModuleWriter writer;
  writer.AddBitmap(7, modulekit::EncodeDib(small, {24}));
  writer.AddBitmap(8, modulekit::EncodeDib(large, {24}));
  const auto module = platform::ResourceModule::FromBytes(writer.Build());
  ASSERT_NE(module, nullptr);

  for (int i = 0; i < GameGraphics::kDialogSurfaceCount; ++i) {
    SCOPED_TRACE(i);
    Surface& surface = graphics_.Dialog(static_cast<GameGraphics::DialogSurface>(i));
    surface.Clear(0x445566);
    EXPECT_TRUE((graphics_.*loaders[i])(module.get(), 7));
    // Drawn at 0, 0; the surface keeps its size and the rest of what it held.
    EXPECT_EQ(surface.Width(), GameGraphics::kDialogSurfaces[i].width);
    EXPECT_EQ(surface.GetPixel(29, 19), small.GetPixel(29, 19));
    EXPECT_EQ(surface.GetPixel(30, 0), 0x445566u);

    EXPECT_TRUE((graphics_.*loaders[i])(module.get(), 8));  // cut to the surface
    EXPECT_EQ(surface.Height(), GameGraphics::kDialogSurfaces[i].height);
    EXPECT_EQ(surface.GetPixel(surface.Width() - 1, surface.Height() - 1),
              large.GetPixel(surface.Width() - 1, surface.Height() - 1));

    surface.Clear(0x445566);
    // Both failures must leave the surface as it was, which the pixel check below confirms.
    EXPECT_FALSE((graphics_.*loaders[i])(module.get(), 9));  // no such bitmap
    EXPECT_FALSE((graphics_.*loaders[i])(nullptr, 7));       // no module
    EXPECT_EQ(surface.GetPixel(0, 0), 0x445566u);
  }
}

TEST(GameGraphicsRectsTest, SourceRectangles) {
  struct Case {
    const char* name;
    Rect actual, expected;
  };
  // FormRect heights grow by 23 from 0 to 4 (125 + 4 * 23 = 217), and 5 and 9 both give 240. Icon
  // cells are 32x31, 31 apart, 9 to a row from y = 291; the row stops at 2, so cell 27 is column
  // 27 - 18 = 9, at 9 * 31 = 279.
  const Case cases[] = {
      {"FormRect(0) is 330x125", GameGraphics::FormRect(0), {0, 0, 330, 125}},
      {"FormRect(4) is 330x217", GameGraphics::FormRect(4), {0, 0, 330, 217}},
      {"FormRect(5)", GameGraphics::FormRect(5), {0, 0, 330, 240}},
      {"FormRect(9)", GameGraphics::FormRect(9), {0, 0, 330, 240}},
      {"FormPartRect(1)", GameGraphics::FormPartRect(1), {0, 300, 330, 360}},
      {"IconCell(0)", GameGraphics::IconCell(0), {0, 291, 32, 322}},
      {"IconCell(17)", GameGraphics::IconCell(17), {248, 322, 280, 353}},
      {"IconCell(18)", GameGraphics::IconCell(18), {0, 353, 32, 384}},
      {"IconCell(26)", GameGraphics::IconCell(26), {248, 353, 280, 384}},
      {"IconCell(27) takes 9 at most twice", GameGraphics::IconCell(27), {279, 353, 311, 384}},
      {"ButtonCell(3, 1)", GameGraphics::ButtonCell(3, 1), {91, 87, 181, 115}},
      {"PageRect(1)", GameGraphics::PageRect(1), {0, 290, 405, 580}},
      {"RowCellRect(2)", GameGraphics::RowCellRect(2), {109, 39, 169, 54}},
      {"button row 4", GameGraphics::kButtonRowRects[4], {39, 268, 281, 289}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(GameGraphicsRectsTest, PaperdollOffsetsCentreEachSizeClass) {
  // Size classes 0 to 3 are 23 wide and 23, 49, 75, 101 high; 4 to 7 are 49 wide.
  for (int s = 0; s < 8; ++s) {
    // Each class is centred in a 55x101 box: (55 - 23) / 2 = 16, (55 - 49) / 2 = 3, (101 - 23) / 2
    // = 39, and each class is 26 taller, which moves the offset up by 13.
    const Point expected{s < 4 ? 16 : 3, 39 - 13 * (s % 4)};
    EXPECT_EQ(GameGraphics::PaperdollOffset(s), expected) << s;
  }
}

}  // namespace
}  // namespace graphics
