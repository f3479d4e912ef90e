// The player-list page's drawing: through a canvas that writes every call
// down (the thumb, the filter mark, the icons by code, the count and the
// four columns of the rows shown, the lit arrows), and onto the screen from
// the sample interface pictures with the pinned fonts.
#include "ui/playerlist_graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/interface_graphics.h"
#include "support/words_left_clear.h"
#include "ui/menu_harness.h"
#include "ui/offscreen_panel_canvas.h"
#include "ui/panel_page_rig.h"
#include "ui/playerlist_controller.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;

class PlayerlistGraphicsTest : public ::testing::Test {
 protected:
  // Names "p10", "p11", ... and titles "t0", "t1", ... show capitalised as "P10" and "T0".
  void Fill(const std::vector<std::int32_t>& icons) {
    list_.ClearLists();
    for (std::size_t i = 0; i < icons.size(); ++i)
      list_.AddPlayer("0", icons[i], "p" + std::to_string(10 + i), "t" + std::to_string(i), "AB ",
                      "mage");
    list_.Refilter();
  }
  std::vector<std::string> Drawn(void (PlayerlistGraphics::*draw)()) {
    return rig_.Drawn(graphics_, draw);
  }

  PanelPageRig rig_;
  PlayerlistController list_;
  // The picture lambda reads rig_.shown at each draw, so setting it to null later hides the
  // pictures from graphics_.
  PlayerlistGraphics graphics_{list_, rig_.theme, rig_.canvas, [this] { return rig_.shown; }};
};

// Only exact codes map: "4", "9", "5", "10" and "6" give 12, 13, 14, 15 and 10. Anything else,
// including "04" and "", falls back to 9.
TEST_F(PlayerlistGraphicsTest, IconsFollowTheirCodes) {
  const struct {
    const char* code;
    int icon;
  } cases[] = {{"4", 12}, {"9", 13}, {"5", 14}, {"10", 15}, {"6", 10},
               {"0", 9},  {"1", 9},  {"", 9},   {"04", 9}};
  for (const auto& c : cases) EXPECT_EQ(PlayerlistGraphics::IconOf(c.code), c.icon) << c.code;
}

TEST_F(PlayerlistGraphicsTest, ThePanelShowsTheThumbTheFilterAndTheShownRowsIcons) {
  // Scrolled by one, the seven visible rows hold codes 9, 5, 10, 6, 0, 4, 4, which map to icons
  // 13, 14, 15, 10, 9, 12, 12. Each icon n is cut from y 13n, 13 pixels high, and rows step 14
  // pixels from y 350. Nine players allow positions 0 to 2, so position 1 puts the thumb 25 down
  // the track, at y 391.
  Fill({4, 9, 5, 10, 6, 0, 4, 4, 4});
  list_.ScrollDown();
  list_.SetFilter(PlayerlistController::kOwnGuild);
  EXPECT_EQ(Drawn(&PlayerlistGraphics::DrawPlayerListPanel),
            (std::vector<std::string>{
                "blit scroll @569,391 0,0,16,15",
                "blit parts @106,332 12,246,24,258",
                "keyed icons @108,350 0,169,13,182",
                "keyed icons @108,364 0,182,13,195",
                "keyed icons @108,378 0,195,13,208",
                "keyed icons @108,392 0,130,13,143",
                "keyed icons @108,406 0,117,13,130",
                "keyed icons @108,420 0,156,13,169",
                "keyed icons @108,434 0,156,13,169",
            }));
}

TEST_F(PlayerlistGraphicsTest, TheTextsShowTheCountAndTheFourColumns) {
  Fill({4, 4});
  // The count goes in the panel colour. Each row's name, title, guild and class start at x 124,
  // 261, 405 and 460 in the list colour.
  EXPECT_EQ(Drawn(&PlayerlistGraphics::DrawPlayerListTexts), (std::vector<std::string>{
                                                                 "begin texts",
                                                                 "font 1 8",
                                                                 "text panel @574,332 2",
                                                                 "text list @124,350 P10",
                                                                 "text list @261,350 T0",
                                                                 "text list @405,350 AB ",
                                                                 "text list @460,350 Mage",
                                                                 "text list @124,364 P11",
                                                                 "text list @261,364 T1",
                                                                 "text list @405,364 AB ",
                                                                 "text list @460,364 Mage",
                                                                 "end texts",
                                                             }));
  // When the canvas refuses to begin texts, nothing at all is drawn, not even the count.
  rig_.canvas.textsBegin = false;
  EXPECT_EQ(Drawn(&PlayerlistGraphics::DrawPlayerListTexts), std::vector<std::string>{});
}

TEST_F(PlayerlistGraphicsTest, ArrowsLightUnderThePointer) {
  list_.MouseMove(575, 355);
  // Each arrow has two strips in the scroll parts. The up arrow uses y 60-75 when lit and 45-60
  // otherwise; the down arrow uses 30-45 when lit and 15-30 otherwise.
  EXPECT_EQ(Drawn(&PlayerlistGraphics::DrawPlayerListButtons),
            (std::vector<std::string>{"blit scroll @569,350 0,60,16,75",
                                      "blit scroll @569,432 0,15,16,30"}));
  list_.MouseMove(575, 440);
  EXPECT_EQ(Drawn(&PlayerlistGraphics::DrawPlayerListButtons),
            (std::vector<std::string>{"blit scroll @569,350 0,45,16,60",
                                      "blit scroll @569,432 0,30,16,45"}));
}

TEST_F(PlayerlistGraphicsTest, NothingIsDrawnWithoutTheInterfacePictures) {
  Fill({4});
  rig_.shown = nullptr;
  // Each of the three draws checks the pictures and draws nothing without them.
  EXPECT_TRUE(Drawn(&PlayerlistGraphics::DrawPlayerListPanel).empty());
  EXPECT_TRUE(Drawn(&PlayerlistGraphics::DrawPlayerListTexts).empty());
  EXPECT_TRUE(Drawn(&PlayerlistGraphics::DrawPlayerListButtons).empty());
}

// The page drawn onto the screen over its picture from the sample data, with
// the pinned fonts: three players, the friends filter's mark, a lit arrow.
class PlayerlistGoldenTest : public MenuHarness {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PinFonts().Available()) << "the pinned font files are missing";
  }
};

TEST_F(PlayerlistGoldenTest, ThePlayerListTab) {
  gfx_.CreateGameGraphics();
  gfx_.LoadGameGraphics();
  gfx_.LoadPanel136();
  PlayerlistController list;
  list.AddPlayer("1", 4, "zelda", "the swift", "QV ", "ranger");
  list.AddPlayer("2", 9, "brom", "", "", "warrior");
  list.AddPlayer("3", 6, "ilse", "healer", "0A ", "priest");
  list.Refilter();
  // The pointer over the down arrow makes the lit arrow part of the golden picture.
  list.MouseMove(575, 440);
  OffscreenPanelCanvas canvas(screen_, fonts_);
  PlayerlistGraphics graphics(list, theme_, canvas, [this] { return gfx_.Interface(); });
  screen_.Clear(0x203040);
  const InterfaceGraphics& ui = *gfx_.Interface();
  // The panel backdrop goes onto the screen first, at 102,330, since the page only draws over it.
  screen_.BltFast(102, 330, ui.Surface(InterfaceGraphics::kPanel), InterfaceGraphics::kPanelRect,
                  platform::BltKey::None);
  graphics.DrawPanel();
  graphics.DrawButtons();
  EXPECT_TRUE(test_support::WordsLeftClear(screen_, ui.Surface(InterfaceGraphics::kPanel),
                                           InterfaceGraphics::kPanelRect, {102, 330}, 2,
                                           graphics::GfxController::kPlayerListPanel));
  EXPECT_TRUE(Goldens::Matches("player_list_page", screen_));
}

}  // namespace
}  // namespace ui
