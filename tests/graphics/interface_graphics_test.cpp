// The interface's layout rectangles: one row per operation and argument,
// the edge cases among them.
#include <gtest/gtest.h>

#include <string>

#include "graphics/interface_graphics.h"

namespace graphics {
namespace {

using I = InterfaceGraphics;
using platform::Rect;

// A rectangle as computed from its arguments, beside the rectangle it must equal; the name is the
// trace label.
struct LayoutCase {
  const char* name;
  Rect rect;
  Rect expected;
};

// Every rectangle is computed when the table is initialised; the test only compares. Worked
// examples: GlyphRect rows lie 12 apart from a top of 28 (row 2 at 52); BossBarFillRect is 2
// pixels per unit, held to 0 to 200 wide, with rows 3 apart from a top of 7; ProgressRect(27) is
// 27 times 36 over 100, 9.72, cut to 9; CellRect58(8, 3) has its left at 3 times 58, 174, and its
// top at 8 times 58, 464; FrameRect50(59) starts at 59 times 50, 2950.
const LayoutCase kLayoutCases[] = {
    {"GlyphRect row 2 glyph 3", I::GlyphRect(3, 2), {67, 52, 76, 62}},
    {"GlyphRect row 5 reads row 0", I::GlyphRect(3, 5), {67, 28, 76, 38}},
    {"WideGlyphRect row 4", I::WideGlyphRect(4), {132, 76, 161, 86}},
    {"WideGlyphRect row 7 reads row 0", I::WideGlyphRect(7), {132, 28, 161, 38}},
    {"BarRect", I::BarRect(2, 30), {2, 51, 32, 54}},
    {"GameBarRect bar 1", I::GameBarRect(1, 5), {133, 18, 153, 23}},
    {"GameBarRect bar 2 two pixels on", I::GameBarRect(2, 5), {244, 18, 264, 23}},
    {"IconGridRect", I::IconGridRect(1, 3), {45, 15, 60, 30}},
    {"HoverButtonRect plain", I::HoverButtonRect(4, 0), {0, 76, 35, 94}},
    {"HoverButtonRect lit", I::HoverButtonRect(10, 1), {36, 190, 71, 208}},
    {"SettingsButtonRect", I::SettingsButtonRect(1), {19, 0, 38, 15}},
    {"PanelButtonRect", I::PanelButtonRect(1), {234, 386, 253, 401}},
    {"IconCellRect", I::IconCellRect(4), {0, 60, 16, 75}},
    {"EditIndicatorRect", I::EditIndicatorRect(8), {0, 168, 83, 189}},
    {"SmallIconRect", I::SmallIconRect(23), {0, 299, 13, 312}},
    {"LeaveButtonRect lit", I::LeaveButtonRect(1), {0, 22, 39, 44}},
    {"SettingsHelpRect lit", I::SettingsHelpRect(1), {0, 16, 31, 32}},
    {"OverlayTileRect", I::OverlayTileRect(2, 3), {81, 32, 107, 46}},
    {"OverlayMarkRect", I::OverlayMarkRect(2, 3), {83, 34, 106, 45}},
    {"OverlayIconRect", I::OverlayIconRect(2, 3), {89, 32, 99, 46}},
    {"RadarIconRect", I::RadarIconRect(1, 2), {230, 55, 236, 60}},
    {"RadarDotRect a row lower at the top", I::RadarDotRect(1, 2), {230, 56, 236, 60}},
    {"RadarArrowRect", I::RadarArrowRect(3), {285, 69, 295, 77}},
    {"SmallDigitRect", I::SmallDigitRect(9), {192, 38, 199, 47}},
    {"PopupGlyphRect", I::PopupGlyphRect(2), {30, 39, 44, 56}},
    {"PopupFrameRect", I::PopupFrameRect(), {0, 0, 184, 38}},
    {"BossBarStripRect", I::BossBarStripRect(2), {0, 12, 206, 17}},
    {"BossBarFillRect 50", I::BossBarFillRect(50, 1), {0, 10, 100, 12}},
    {"BossBarFillRect below 0 is empty", I::BossBarFillRect(-5, 0), {0, 7, 0, 9}},
    {"BossBarFillRect above 100 is 200 wide", I::BossBarFillRect(150, 3), {0, 16, 200, 18}},
    {"CellRect58", I::CellRect58(8, 3), {174, 464, 232, 522}},
    {"PlayerListModeRect mark 0", I::PlayerListModeRect(0), {0, 233, 12, 245}},
    {"PlayerListModeRect mark 1", I::PlayerListModeRect(1), {12, 233, 24, 245}},
    {"PlayerListModeRect mark 2 next row", I::PlayerListModeRect(2), {0, 246, 12, 258}},
    {"PlayerListModeRect mark 3", I::PlayerListModeRect(3), {12, 246, 24, 258}},
    {"OriginRect", I::OriginRect(120, 45), {0, 0, 120, 45}},
    {"ButtonStateRect up", I::ButtonStateRect(2, false), {42, 2, 58, 18}},
    {"ButtonStateRect pressed", I::ButtonStateRect(2, true), {41, 21, 59, 39}},
    {"TileCellRect", I::TileCellRect(4), {256, 0, 320, 32}},
    {"GroupRowRect", I::GroupRowRect(2), {0, 20, 56, 30}},
    {"ProgressRect full", I::ProgressRect(100), {0, 405, 36, 411}},
    {"ProgressRect cut toward zero", I::ProgressRect(27), {0, 405, 9, 411}},
    {"InventoryCellRect", I::InventoryCellRect(2), {0, 209, 23, 232}},
    {"ArrowRect", I::ArrowRect(1), {166, 91, 184, 104}},
    {"SpellCellRect", I::SpellCellRect(3), {147, 442, 189, 478}},
    {"SkillCellRect as the spells'", I::SkillCellRect(3), {147, 442, 189, 478}},
    {"InventoryButtonRect", I::InventoryButtonRect(3, 1), {23, 81, 46, 107}},
    {"CornerButtonRect first plain", I::CornerButtonRect(0, 0), {0, 259, 17, 275}},
    {"CornerButtonRect second lit", I::CornerButtonRect(1, 1), {17, 275, 34, 291}},
    {"NotificationIconRect", I::NotificationIconRect(3), {52, 36, 68, 47}},
    {"FrameRect50", I::FrameRect50(59), {2950, 0, 3000, 50}},
};

// Each mismatch is reported with the case's name through SCOPED_TRACE.
TEST(InterfaceLayoutTest, EveryRectangleFromItsArguments) {
  for (const LayoutCase& c : kLayoutCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.rect, c.expected);
  }
}

// The last cell of each sheet lies inside its surface, so that the blits
// that use it are not refused.
TEST(InterfaceLayoutTest, TheLastCellsLieInsideTheirSheets) {
  // The sheet is the rectangle from 0, 0 to the width and height listed for that surface in
  // kSurfaceSizes.
  const auto inside = [](const Rect& r, I::InterfaceSurface s) {
    return r.Within(Rect{0, 0, I::kSurfaceSizes[s].width, I::kSurfaceSizes[s].height});
  };
  // HoverButtonRect(10, 1) is the lit button of row 10, the last one in the table.
  EXPECT_TRUE(inside(I::HoverButtonRect(10, 1), I::kPanelButtons));
  EXPECT_TRUE(inside(I::LeaveButtonRect(1), I::kLeaveButton));
  EXPECT_TRUE(inside(I::SettingsHelpRect(1), I::kSettingsHelpButton));
  EXPECT_TRUE(inside(I::EditIndicatorRect(8), I::kChatIndicators));
  EXPECT_TRUE(inside(I::SmallIconRect(23), I::kSmallIcons));
  EXPECT_TRUE(inside(I::InventoryButtonRect(3, 1), I::kInventoryButtons));
  EXPECT_TRUE(inside(I::GroupRowRect(2), I::kPartyRowButtons));
  EXPECT_TRUE(inside(I::CornerButtonRect(1, 1), I::kPartsSheet));
  // Frame 59 ends at 3000, so the emote strip must be at least 3000 wide.
  EXPECT_TRUE(inside(I::FrameRect50(59), I::kEmoteStrip));
  // A fill of 100 in row 3 is the widest case, 200 wide, since larger values are held to 200.
  EXPECT_TRUE(inside(I::BossBarFillRect(100, 3), I::kBossBar));
}

TEST(InterfaceLayoutTest, ScreenshotNamesHaveThreeDigits) {
  // The number is zero-padded to three digits between the fixed prefix and the extension.
  EXPECT_EQ(I::ScreenshotName(1), "QUAR001.BMP");
  EXPECT_EQ(I::ScreenshotName(10), "QUAR010.BMP");
  EXPECT_EQ(I::ScreenshotName(100), "QUAR100.BMP");
  EXPECT_EQ(I::ScreenshotName(999), "QUAR999.BMP");
}

}  // namespace
}  // namespace graphics
