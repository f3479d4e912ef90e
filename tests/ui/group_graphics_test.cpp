// The party page's drawing: through a canvas that writes every call down
// (the thumb, the icons by leader mark, the row buttons' three looks, the
// count and the three columns, the lit arrows), the health bars' pixels on a
// surface, and the page onto the screen from the sample interface pictures
// with the pinned fonts.
#include "ui/group_graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/interface_graphics.h"
#include "support/words_left_clear.h"
#include "ui/group_controller.h"
#include "ui/menu_harness.h"
#include "ui/offscreen_panel_canvas.h"
#include "ui/panel_page_rig.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;

constexpr platform::Pixel kGreen = 0x3C8200;
constexpr platform::Pixel kYellow = 0xCAA400;
constexpr platform::Pixel kRed = 0xFF6432;
constexpr platform::Pixel kBlack = 0x000000;
// offscreen_ is cleared to kGround, so any pixel still of this value was never drawn on.
constexpr platform::Pixel kGround = 0x203040;

class GroupGraphicsTest : public ::testing::Test {
 protected:
  GroupGraphicsTest() {
    // The recording canvas writes blits from this surface under the name rows. The scroll and
    // icons names in the expected lines come from the rig.
    rig_.canvas.names[&rig_.ui.Surface(InterfaceGraphics::kPartyRowButtons)] = "rows";
    offscreen_.Clear(kGround);
  }
  // This runs one GroupGraphics drawer through the rig and returns the calls the canvas wrote for
  // it.
  std::vector<std::string> Drawn(void (GroupGraphics::*draw)()) {
    return rig_.Drawn(graphics_, draw);
  }

  PanelPageRig rig_;
  GroupController group_;
  platform::Surface offscreen_{640, 480};
  // The lambda reads rig_.shown on every draw, so setting it to nullptr later takes effect without
  // rebuilding graphics_. rig_ and offscreen_ come first because graphics_ is built from them.
  GroupGraphics graphics_{group_, rig_.theme, rig_.canvas, offscreen_,
                          [this] { return rig_.shown; }};
};

TEST_F(GroupGraphicsTest, BarsTakeTheirColourByPercentAndStayInTheirOutline) {
  // Above 40 percent the bar takes the first colour, from 21 to 40 the second, and at 20 and below
  // the third. The width is the percent held between 0 and 100, so 252 gives 100 and -1 gives 0.
  const struct {
    std::int32_t percent;
    platform::Colour colour;
    int width;
  } cases[] = {{252, 0x00823C, 100}, {101, 0x00823C, 100}, {41, 0x00823C, 41}, {40, 0x00A4CA, 40},
               {21, 0x00A4CA, 21},   {20, 0x3264FF, 20},   {0, 0x3264FF, 0},   {-1, 0x3264FF, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(GroupGraphics::BarColour(c.percent), c.colour) << c.percent;
    EXPECT_EQ(GroupGraphics::BarWidth(c.percent), c.width) << c.percent;
  }
}

TEST_F(GroupGraphicsTest, ThePanelShowsTheThumbTheIconsAndTheRowButtons) {
  group_.AddMember(1, "Lead", 9, 1, 100, true);
  // Only members 1 and 4 start with their row button on.
  for (int id = 2; id <= 9; ++id) group_.AddMember(id, "m", 1, 0, 100, id == 4);
  group_.ScrollDown();
  group_.MouseMove(490, 364);  // the second row shown: member 3
  // This enables the nine members present; member 10 is added after it and stays disabled.
  group_.EnableAllMembers();
  group_.AddMember(10, "late", 1, 0, 100, false);
  // With ten members scrolled once, the thumb is at 1 / 3 * 50, kept as 16. Then each shown row
  // gives a non-leader icon and a row button, 14 pixels lower each time. The hovered second row is
  // drawn from 0,20 to 56,30 instead of 0,0 to 56,10.
  EXPECT_EQ(Drawn(&GroupGraphics::DrawGroupPanel), (std::vector<std::string>{
                                                       "blit scroll @569,382 0,0,16,15",
                                                       "keyed icons @108,350 0,117,13,130",
                                                       "blit rows @460,351 0,0,56,10",
                                                       "keyed icons @108,364 0,117,13,130",
                                                       "blit rows @460,365 0,20,56,30",
                                                       "keyed icons @108,378 0,117,13,130",
                                                       "blit rows @460,379 0,0,56,10",
                                                       "keyed icons @108,392 0,117,13,130",
                                                       "blit rows @460,393 0,0,56,10",
                                                       "keyed icons @108,406 0,117,13,130",
                                                       "blit rows @460,407 0,0,56,10",
                                                       "keyed icons @108,420 0,117,13,130",
                                                       "blit rows @460,421 0,0,56,10",
                                                       "keyed icons @108,434 0,117,13,130",
                                                       "blit rows @460,435 0,0,56,10",
                                                   }));
  // Back at the top, the first row is member 1, whose icon flag 1 picks another source rect.
  group_.ScrollUp();
  const std::vector<std::string> top = Drawn(&GroupGraphics::DrawGroupPanel);
  EXPECT_EQ(top[1], "keyed icons @108,350 0,65,13,78") << "the leader's icon";
  EXPECT_EQ(top.back(), "blit rows @460,435 0,0,56,10");
  // Three steps reach the limit of 3, so the last row shows member 10. It is disabled and drawn
  // from 0,10 to 56,20.
  group_.ScrollDown();
  group_.ScrollDown();
  group_.ScrollDown();
  EXPECT_EQ(Drawn(&GroupGraphics::DrawGroupPanel).back(), "blit rows @460,435 0,10,56,20")
      << "a disabled row";
}

TEST_F(GroupGraphicsTest, TheTextsShowTheCountAndTheShownMembers) {
  group_.AddMember(1, "Ann", 12, 1, 100, true);
  group_.AddMember(2, "Bob", 3, 0, 50, false);
  // The count 2 is written at the panel's place. Each row gives the name at x 124, the level at
  // 266 and the fixed HP text at 325, with rows 14 apart.
  EXPECT_EQ(Drawn(&GroupGraphics::DrawGroupTexts), (std::vector<std::string>{
                                                       "begin texts",
                                                       "font 1 8",
                                                       "text panel @574,332 2",
                                                       "text list @124,350 Ann",
                                                       "text list @266,350 12",
                                                       "text list @325,350 HP",
                                                       "text list @124,364 Bob",
                                                       "text list @266,364 3",
                                                       "text list @325,364 HP",
                                                       "end texts",
                                                   }));
  // When the block cannot begin, nothing at all is recorded, not even the font choice.
  rig_.canvas.textsBegin = false;
  EXPECT_EQ(Drawn(&GroupGraphics::DrawGroupTexts), std::vector<std::string>{});
}

TEST_F(GroupGraphicsTest, HealthBarsFillTheirPercentInsideTheOutline) {
  // Each id equals its health, so the rows run 41, 40, 20, 0, 252 and -1.
  for (const std::int32_t health : {41, 40, 20, 0, 252, -1})
    group_.AddMember(health, "m", 1, 0, health, false);
  graphics_.DrawGroupHealthBars();
  // Row k's fill runs from x 351 for p pixels, y 352 + 14k to 359 + 14k.
  const struct {
    int row;
    int pixels;
    platform::Pixel colour;
  } bars[] = {{0, 41, kGreen}, {1, 40, kYellow}, {2, 20, kRed},
              {3, 0, kRed},    {4, 100, kGreen}, {5, 0, kRed}};
  for (const auto& bar : bars) {
    // The count runs along the bar's middle and past the outline's right side, so a fill that ran
    // over would be counted too.
    const int y = 356 + 14 * bar.row;
    int filled = 0;
    for (int x = 351; x < 460; ++x) filled += offscreen_.GetPixel(x, y) == bar.colour ? 1 : 0;
    EXPECT_EQ(filled, bar.pixels) << "row " << bar.row;
    // A fill that is not empty reaches its left end, its last pixel at 350 + p, and its bottom
    // row.
    if (bar.pixels > 0) {
      EXPECT_EQ(offscreen_.GetPixel(351, 353 + 14 * bar.row), bar.colour) << "row " << bar.row;
      EXPECT_EQ(offscreen_.GetPixel(350 + bar.pixels, 353 + 14 * bar.row), bar.colour);
      EXPECT_EQ(offscreen_.GetPixel(360, 359 + 14 * bar.row), bar.colour);
    }
    // The outline over the fill: its top edge, a cut corner and its right side.
    EXPECT_EQ(offscreen_.GetPixel(400, 351 + 14 * bar.row), kBlack) << "row " << bar.row;
    EXPECT_EQ(offscreen_.GetPixel(351, 352 + 14 * bar.row), kBlack);
    EXPECT_EQ(offscreen_.GetPixel(451, 356 + 14 * bar.row), kBlack);
    // Just outside the outline's right side, and below it, the ground is untouched.
    EXPECT_EQ(offscreen_.GetPixel(452, 356 + 14 * bar.row), kGround);
    EXPECT_EQ(offscreen_.GetPixel(400, 361 + 14 * bar.row), kGround);
  }
}

TEST_F(GroupGraphicsTest, ArrowsLightUnderThePointer) {
  // With the pointer over the up arrow, the up arrow is drawn at 569,350 and the down arrow at
  // 569,432, each from its own source rect.
  group_.MouseMove(575, 355);
  EXPECT_EQ(Drawn(&GroupGraphics::DrawGroupButtons),
            (std::vector<std::string>{"blit scroll @569,350 0,60,16,75",
                                      "blit scroll @569,432 0,15,16,30"}));
}

TEST_F(GroupGraphicsTest, NothingIsDrawnWithoutTheInterfacePictures) {
  group_.AddMember(1, "a", 1, 0, 50, true);
  // With no interface pictures every drawer records nothing, and the bars leave the ground as it
  // was.
  rig_.shown = nullptr;
  EXPECT_TRUE(Drawn(&GroupGraphics::DrawGroupPanel).empty());
  EXPECT_TRUE(Drawn(&GroupGraphics::DrawGroupTexts).empty());
  EXPECT_TRUE(Drawn(&GroupGraphics::DrawGroupButtons).empty());
  graphics_.DrawGroupHealthBars();
  EXPECT_EQ(offscreen_.GetPixel(351, 356), kGround);
}

// The page drawn onto the screen over its picture from the sample data, with
// the pinned fonts: nine members from the third, healths 41, 40, 20, 0 and
// 252 among them, the own character leading, a row hovered.
class GroupGoldenTest : public MenuHarness {
 protected:
  // An ASSERT in SetUp ends the test before anything is drawn with missing fonts.
  void SetUp() override {
    ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
  }
};

TEST_F(GroupGoldenTest, ThePartyTab) {
  // The graphics are created and loaded, and then the panel, before any drawing.
  gfx_.CreateGameGraphics();
  gfx_.LoadGameGraphics();
  gfx_.LoadPanel142();
  GroupController group;
  const struct {
    const char* name;
    std::int32_t level;
    std::int32_t health;
  } members[] = {{"Mira", 30, 90}, {"Brom", 12, 75}, {"Zelda", 25, 41},
                 {"Ilse", 8, 40},  {"Quill", 4, 20}, {"Tove", 17, 0},
                 {"Arn", 40, 252}, {"Sif", 9, 60},   {"Odo", 2, 33}};
  for (std::int32_t i = 0; i < 9; ++i) {
    const auto& m = members[i];
    // Ids run 1 to 9; only the third member, Zelda, carries icon flag 1.
    group.AddMember(i + 1, m.name, m.level, i == 2 ? 1 : 0, m.health, false);
  }
  group.SetLeader(true);
  group.EnableAllMembers();
  // Two steps reach the limit of 9 - 7 = 2, so members 3 to 9 are shown. y 380 lies in the third
  // shown row.
  group.ScrollDown();
  group.ScrollDown();
  group.MouseMove(490, 380);
  OffscreenPanelCanvas canvas(screen_, fonts_);
  GroupGraphics graphics(group, theme_, canvas, screen_, [this] { return gfx_.Interface(); });
  // The screen is cleared to the same value as kGround, and the panel picture is laid at 102,330
  // before the page draws over it.
  screen_.Clear(0x203040);
  const InterfaceGraphics& ui = *gfx_.Interface();
  screen_.BltFast(102, 330, ui.Surface(InterfaceGraphics::kPanel), InterfaceGraphics::kPanelRect,
                  platform::BltKey::None);
  graphics.DrawPanel();
  graphics.DrawButtons();
  // The bars of 41 %, 40 % and 20 %, in the first three rows shown.
  const struct {
    int row;
    int pixels;
    platform::Pixel colour;
  } bars[] = {{0, 41, kGreen}, {1, 40, kYellow}, {2, 20, kRed}};
  for (const auto& bar : bars) {
    int filled = 0;
    // Only pixels inside the outline, x 351 to 450, are counted here.
    for (int x = 351; x < 451; ++x)
      filled += screen_.GetPixel(x, 356 + 14 * bar.row) == bar.colour ? 1 : 0;
    EXPECT_EQ(filled, bar.pixels) << "row " << bar.row;
  }
  EXPECT_TRUE(test_support::WordsLeftClear(screen_, ui.Surface(InterfaceGraphics::kPanel),
                                           InterfaceGraphics::kPanelRect, {102, 330}, 2,
                                           graphics::GfxController::kPartyPanel));
  // The whole screen is compared with the stored image named group_page.
  EXPECT_TRUE(Goldens::Matches("group_page", screen_));
}

}  // namespace
}  // namespace ui
