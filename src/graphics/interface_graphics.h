#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/geometry.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

class GfxTransfers;

// The game screen's interface pictures: 28 fixed-size surfaces (the screen
// frame, the bottom panel, button strips, icon sheets and others), the fixed
// source rectangles, and the layout rectangles that turn an index into one
// cell of a sheet. Made when the game is entered and freed when it is left;
// the graphics controller loads its bitmaps (graphics file 2).
class InterfaceGraphics {
 public:
  using Rect = platform::Rect;

  enum InterfaceSurface {
    kFrame,
    kClockBox,
    kStatusBox,
    kShade,
    kChatIndicators,
    kChatLineBox,
    kSmallIcons,
    kChatTabStrip,
    kLeaveButton,
    kSettingsHelpButton,
    kMinimapSheet,
    kInventoryButtons,
    kPartyRowButtons,
    kViewButtons,
    kBarSheet,
    kPanelButtons,
    kIconGrid,
    kPartsSheet,
    kScrollParts,
    kPanel,
    kLoadingIcon,
    kTileCursors,
    kEmoteStrip,
    kWeaponFrames,
    kDragSave,
    kPopupSheet,
    kBossBar,
    kNotification,
    kSurfaceCount
  };
  static constexpr std::array<platform::Size, kSurfaceCount> kSurfaceSizes = {{
      {640, 480}, {86, 18},   {443, 39},  {443, 100}, {83, 189}, {491, 18},  {13, 312},
      {478, 32},  {39, 44},   {31, 32},   {297, 80},  {46, 107}, {56, 30},   {120, 40},
      {439, 104}, {72, 209},  {300, 30},  {323, 478}, {16, 330}, {485, 119}, {40, 40},
      {320, 32},  {3000, 50}, {232, 522}, {50, 102},  {184, 56}, {225, 18},  {68, 50},
  }};
  // The colour the shade surface is filled with, blended under tooltips.
  static constexpr platform::Pixel kShadeColour = 0x0C0C0C;
  static constexpr Rect kShadeFillRect{0, 0, 442, 99};

  // Fixed rectangles.
  static constexpr Rect kFrameRect{0, 0, 640, 480};
  static constexpr Rect kClockBoxRect{0, 0, 86, 18};
  // The status line: the top 18 rows of the status box.
  static constexpr Rect kStatusLineRect{0, 0, 443, 18};
  static constexpr Rect kChatLineBoxRect{0, 0, 491, 18};
  static constexpr Rect kPanelRect{0, 0, 485, 119};
  static constexpr Rect kLoadingIconRect{0, 0, 40, 40};
  static constexpr Rect kDragSaveRect{0, 0, 50, 102};
  static constexpr Rect kBookPartRect{303, 0, 322, 238};
  // The game-bar strip of the bar sheet: its two buttons and the four bar frames.
  static constexpr Rect kFirstBarButtonRect{331, 29, 353, 43};
  static constexpr Rect kSecondBarButtonRect{353, 29, 375, 43};
  static constexpr Rect kBarFramesRect{0, 0, 439, 14};
  // The frame of the small bar over characters and NPCs, and its background.
  static constexpr Rect kSmallBarFrameRect{0, 28, 40, 35};
  static constexpr Rect kSmallBarBackgroundRect{0, 77, 40, 84};
  static constexpr Rect kBarNumberBackdropRect{220, 29, 329, 49};
  static constexpr Rect kTooltipArrowUpRect{177, 47, 183, 51};
  static constexpr Rect kTooltipArrowDownRect{177, 52, 183, 56};
  static constexpr Rect kNotificationRect{0, 0, 50, 50};
  static constexpr Rect kNotificationUpperRect{0, 0, 50, 45};
  static constexpr Rect kNotificationLowerRect{0, 34, 50, 50};
  static constexpr Rect kMemoBackdropRect{0, 0, 220, 99};

  enum MinimapState : std::uint8_t { kMinimapOff, kMinimapOverlay, kMinimapRadar };

  explicit InterfaceGraphics(GfxTransfers& transfers);

  // Draws bitmap n of the module into a surface at 0, 0: false, and the
  // surface as it was, when the bitmap cannot be had or drawn.
  bool Load(InterfaceSurface surface, const platform::ResourceModule* module, std::int64_t n);
  void FillShadeSurface();

  platform::Surface& Surface(InterfaceSurface which) { return surfaces_[which]; }
  const platform::Surface& Surface(InterfaceSurface which) const { return surfaces_[which]; }

  // Screenshots: the picture goes under the first free name of QUAR001.BMP
  // to QUAR999.BMP in the folder. Gives its number, 0 when none was written.
  static constexpr int kScreenshotCount = 999;
  static std::string ScreenshotName(int n);
  static int SaveScreenshot(const platform::Surface& screen, const std::filesystem::path& folder);

  std::uint8_t Minimap() const { return minimap_; }
  void SetMinimap(std::uint8_t state) { minimap_ = state; }

  // Layout rectangles: one cell of a sheet.
  // Colour rows 5 and above read row 0.
  static constexpr int GlyphRow(int row) { return row >= 0 && row < 5 ? row : 0; }
  // The 9x10 digit glyph n of a colour row.
  static constexpr Rect GlyphRect(int n, int row) {
    return {9 * n + 40, 12 * GlyphRow(row) + 28, 9 * n + 49, 12 * GlyphRow(row) + 38};
  }
  // The wide glyph of a colour row.
  static constexpr Rect WideGlyphRect(int row) {
    return {132, 12 * GlyphRow(row) + 28, 161, 12 * GlyphRow(row) + 38};
  }
  // A 3-pixel bar fill of a length in a row.
  static constexpr Rect BarRect(int row, int length) {
    return {2, 7 * row + 37, length + 2, 7 * row + 40};
  }
  // The 7x9 small glyph n.
  static constexpr Rect SmallDigitRect(int n) { return {8 * n + 120, 38, 8 * n + 127, 47}; }
  // The fill of game bar i (0 to 3) at level 0 to 20; the last two sit two
  // pixels further right.
  static constexpr Rect GameBarRect(int bar, int level) {
    const int c = bar > 1 ? 2 : 0;
    return {109 * bar + c + 24, 18, 109 * bar + c + 24 + 4 * level, 23};
  }
  // Scroll parts: 0 the thumb, 1 and 2 the down arrow plain and lit, 3 and 4 the up arrow.
  static constexpr Rect IconCellRect(int n) { return {0, 15 * n, 16, 15 * n + 15}; }
  // The weapon frames: a row per weapon kind, a column per facing.
  static constexpr Rect CellRect58(int row, int column) {
    return {58 * column, 58 * row, 58 * column + 58, 58 * row + 58};
  }
  // The view buttons, up or pressed.
  static constexpr Rect ButtonStateRect(int n, bool pressed) {
    return pressed ? Rect{20 * n + 1, 21, 20 * n + 19, 39} : Rect{20 * n + 2, 2, 20 * n + 18, 18};
  }
  // The tile cursors.
  static constexpr Rect TileCellRect(int n) { return {64 * n, 0, 64 * n + 64, 32}; }
  // The 15x15 icons of the stats, quest and book windows.
  static constexpr Rect IconGridRect(int row, int column) {
    return {15 * column, 15 * row, 15 * column + 15, 15 * row + 15};
  }
  // Panel button i (rows 0 to 10) plain (look 0) or lit (look 1).
  static constexpr Rect HoverButtonRect(int row, int look) {
    return {36 * look, 19 * row, 36 * look + 35, 19 * row + 18};
  }
  // Parts sheet: the settings tab's buttons and the tabs' train buttons.
  static constexpr Rect SettingsButtonRect(int look) { return {19 * look, 0, 19 * look + 19, 15}; }
  static constexpr Rect PanelButtonRect(int look) {
    return {19 * look + 215, 386, 19 * look + 234, 401};
  }
  // The labels left of the chat line.
  static constexpr Rect EditIndicatorRect(int n) { return {0, 21 * n, 83, 21 * n + 21}; }
  static constexpr Rect SmallIconRect(int n) { return {0, 13 * n, 13, 13 * n + 13}; }
  // The leave button and the settings tab's help button, plain or lit.
  static constexpr Rect LeaveButtonRect(int look) { return {0, 22 * look, 39, 22 * look + 22}; }
  static constexpr Rect SettingsHelpRect(int look) { return {0, 16 * look, 31, 16 * look + 16}; }
  // The minimap sheet: the full-map overlay's tiles, marks and icons.
  static constexpr Rect OverlayTileRect(int row, int column) {
    return {27 * column, 16 * row, 27 * column + 26, 16 * row + 14};
  }
  static constexpr Rect OverlayMarkRect(int row, int column) {
    return {27 * column + 2, 16 * row + 2, 27 * column + 25, 16 * row + 13};
  }
  static constexpr Rect OverlayIconRect(int row, int column) {
    return {27 * column + 8, 16 * row, 27 * column + 18, 16 * row + 14};
  }
  // The minimap sheet: the radar's icons, dots (a row lower at the top) and arrows.
  static constexpr Rect RadarIconRect(int row, int column) {
    return {7 * column + 216, 7 * row + 48, 7 * column + 222, 7 * row + 53};
  }
  static constexpr Rect RadarDotRect(int row, int column) {
    return {7 * column + 216, 7 * row + 49, 7 * column + 222, 7 * row + 53};
  }
  static constexpr Rect RadarArrowRect(int direction) {
    return {11 * direction + 252, 69, 11 * direction + 262, 77};
  }
  // The weakness pop-up: a result glyph and the frame.
  static constexpr Rect PopupGlyphRect(int result) { return {15 * result, 39, 15 * result + 14, 56}; }
  static constexpr Rect PopupFrameRect() { return {0, 0, 184, 38}; }
  // The boss bar's strips, and a fill two pixels per percent (0 to 100).
  static constexpr Rect BossBarStripRect(int strip) { return {0, 6 * strip, 206, 6 * strip + 5}; }
  static constexpr Rect BossBarFillRect(int percent, int row) {
    const int p = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    return {0, 3 * row + 7, 2 * p, 3 * row + 9};
  }
  // The player list's filter marks: 0 and 1 in one row, 2 and 3 in the next.
  static constexpr Rect PlayerListModeRect(int mark) {
    const int m = mark < 2 ? mark : mark - 2;
    const int y = mark < 2 ? 233 : 246;
    return {12 * m, y, 12 * m + 12, y + 12};
  }
  static constexpr Rect OriginRect(int width, int height) { return {0, 0, width, height}; }
  // The party row button in one of its three looks.
  static constexpr Rect GroupRowRect(int look) { return {0, 10 * look, 56, 10 * look + 10}; }
  // A progress bar of 36 pixels at 100.
  static constexpr Rect ProgressRect(int value) { return {0, 405, 36 * value / 100, 411}; }
  // Parts sheet: the coloured cells under inventory items, spells and skills.
  static constexpr Rect InventoryCellRect(int colour) {
    return {0, 23 * colour + 163, 23, 23 * colour + 186};
  }
  static constexpr Rect SpellCellRect(int colour) { return {49 * colour, 442, 49 * colour + 42, 478}; }
  static constexpr Rect SkillCellRect(int colour) { return SpellCellRect(colour); }
  // Bar sheet: the hotkey bar's arrows.
  static constexpr Rect ArrowRect(int arrow) { return {18 * arrow + 148, 91, 18 * arrow + 166, 104}; }
  // The inventory tab's buttons: a row each, plain (0) or pressed (1).
  static constexpr Rect InventoryButtonRect(int row, int look) {
    return {23 * look, 27 * row, 23 * look + 23, 27 * row + 26};
  }
  // Parts sheet: the two social-list buttons (columns 0 and 1), plain or lit.
  static constexpr Rect CornerButtonRect(int look, int column) {
    return {17 * column, 16 * look + 259, 17 * column + 17, 16 * look + 275};
  }
  static constexpr Rect NotificationIconRect(int mark) { return {52, 12 * mark, 68, 12 * mark + 11}; }
  // The emote strip's frames.
  static constexpr Rect FrameRect50(int frame) { return {50 * frame, 0, 50 * frame + 50, 50}; }

 private:
  GfxTransfers& transfers_;
  std::array<platform::Surface, kSurfaceCount> surfaces_;
  std::uint8_t minimap_ = kMinimapOff;
};

}  // namespace graphics
