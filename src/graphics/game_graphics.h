#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "graphics/ext_blts.h"
#include "graphics/gfx_transfers.h"
#include "graphics/inventory_images.h"
#include "platform/geometry.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

// The graphics object of the game screen, its core: the blits onto the game
// view that every map sprite goes through (keyed, alpha-blended,
// half-blended), the source rectangles of the window art, and the eleven
// fixed-size dialog surfaces. Blits take view coordinates (0, 0 is the view's
// top-left pixel) and write to the off-screen surface shifted by the view's
// placement.
class GameGraphics {
 public:
  using Rect = platform::Rect;

  // Where the view lies on the off-screen surface; its right and bottom are
  // also the limits of the visibility test.
  static constexpr Rect kViewPlacement{9, 8, 629, 308};
  // The view in view coordinates: the clip limits.
  static constexpr Rect kViewBounds{0, 0, 620, 300};

  enum DialogSurface {
    kMessageBox,
    kQuestionBox,
    kInputBox,
    kFormPopup,
    kPopupMenu,
    kButtonSheet,
    kCaptchaBackground,
    kVisualDocBackground,
    kPaperdollBackground,
    kHotkeyBar,
    kBookBackground,
    kDialogSurfaceCount
  };
  struct DialogSurfaceSpec {
    int width;
    int height;
    int graphicsFile;  // where the game loads it from
    int resource;
  };
  static constexpr std::array<DialogSurfaceSpec, kDialogSurfaceCount> kDialogSurfaces = {{
      {290, 125, 1, 123},
      {290, 189, 1, 125},
      {265, 148, 2, 154},
      {385, 420, 2, 157},
      {284, 137, 2, 141},
      {182, 290, 1, 115},
      {225, 185, 2, 177},
      {420, 290, 2, 176},
      {405, 580, 2, 149},
      {455, 170, 2, 172},
      {405, 290, 2, 169},
  }};

  // The fixed source rectangles of the dialog surfaces and window art.
  static constexpr Rect kMessageBoxRect{0, 0, 290, 125};
  static constexpr Rect kQuestionRect{0, 0, 290, 189};
  static constexpr Rect kInputBoxRect{0, 0, 265, 148};
  // The pop-up menu's shadow, half-blended 4 pixels right of and below it.
  static constexpr Rect kPopupMenuShadowRect{192, 0, 280, 129};
  static constexpr Rect kPopupMenuPanelRect{0, 0, 96, 137};
  static constexpr Rect kHotkeyBarRect{0, 0, 455, 170};
  static constexpr Rect kBookRect{0, 0, 405, 290};
  // The form popup's right edge, drawn 275 pixels right of its left edge
  // when it has more than five rows.
  static constexpr Rect kFormEdgeRect{330, 0, 385, 240};
  static constexpr Rect kCaptchaRect{0, 0, 225, 185};
  // The left 405 pixels of the visual-document surface.
  static constexpr Rect kVisualDocRect{0, 0, 405, 290};
  static constexpr Rect kWindowPartRect{38, 0, 303, 170};
  // Five button rows of the barber, book and paperdoll windows.
  static constexpr std::array<Rect, 5> kButtonRowRects = {{{39, 172, 281, 193},
                                                           {39, 196, 281, 217},
                                                           {39, 220, 281, 241},
                                                           {39, 244, 281, 265},
                                                           {39, 268, 281, 289}}};
  static constexpr Rect kLockerStripRect{0, 405, 58, 441};
  static constexpr Rect kRowStripRect{0, 405, 232, 441};
  // The same strip, which the chest and trade windows blend at alpha 12.
  static constexpr Rect kBlendRowStripRect{0, 405, 232, 441};
  static constexpr Rect kBarberCellRect{0, 405, 31, 436};
  static constexpr Rect kLineStripRect{0, 405, 232, 421};
  static constexpr Rect kShortLineStripRect{0, 405, 215, 421};

  // raiseViewportRedraw asks the main window for another frame.
  GameGraphics(platform::Surface& offscreen, ExtBlts& blender, GfxTransfers& transfers,
               InventoryImages& itemImages, std::function<void()> raiseViewportRedraw);

  // Draws a bitmap of the module at 0, 0 into a fixed-size surface, which is
  // not made anew; false when the bitmap cannot be had or drawn, and the
  // surface then keeps what it held.
  bool LoadInto(platform::Surface& surface, const platform::ResourceModule* module,
                std::int64_t resource);
  // One loader per dialog surface (the game's resources are in kDialogSurfaces).
  bool LoadMessageBox(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadQuestionBox(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadInputBox(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadFormPopup(const platform::ResourceModule* module, std::int64_t resource);
  // The pop-up menu and the button sheet are drawn with the black colour key,
  // which every keyed blit here applies, loaded or not.
  bool LoadPopupMenu(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadButtonSheet(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadCaptchaBackground(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadVisualDocBackground(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadPaperdollBackground(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadHotkeyBar(const platform::ResourceModule* module, std::int64_t resource);
  bool LoadBookBackground(const platform::ResourceModule* module, std::int64_t resource);

  platform::Surface& Dialog(DialogSurface which) { return dialogs_[which]; }
  const platform::Surface& Dialog(DialogSurface which) const { return dialogs_[which]; }
  // The colour fills: black, and the dark grey the frame clears the view with.
  platform::Pixel BlackFill() const { return 0; }
  platform::Pixel ViewFill() const { return viewFill_; }

  // Colour-keyed copy clipped to the view; true when the sprite passed the
  // visibility test (whether or not anything was left to draw).
  bool Blit(int x, int y, const platform::Surface& source, const Rect& sourceRect);
  void AlphaBlit(int x, int y, const platform::Surface& source, const Rect& sourceRect, int alpha);
  void HalfBlit(int x, int y, const platform::Surface& source, const Rect& sourceRect);
  static bool InView(int x, int y, const Rect& sourceRect);
  // The part of the source that falls inside the view.
  static Rect ClipToView(int x, int y, const Rect& sourceRect);

  // Draws an item's inventory picture at x, y in screen coordinates, not
  // clipped to the view; when it is not loaded yet it is queued and another
  // frame is asked for.
  void DrawItemImage(int x, int y, int image);

  // A button of the button sheet: row r, column c (0 normal, 1 hovered).
  static constexpr Rect ButtonCell(int row, int column) {
    return {91 * column, 29 * row, 91 * column + 90, 29 * row + 28};
  }
  static constexpr Rect IconCell(int n) {
    int row = 0;
    while (n > 8 && row < 2) {
      n -= 9;
      ++row;
    }
    return {31 * n, 291 + 31 * row, 31 * n + 32, 322 + 31 * row};
  }
  // The form popup's background for k rows: 23 pixels shorter per missing row below five.
  static constexpr Rect FormRect(int rows) {
    return {0, 0, 330, rows < 5 ? 240 - 23 * (5 - rows) : 240};
  }
  static constexpr Rect FormPartRect(int i) { return {0, 240 + 60 * i, 330, 300 + 60 * i}; }
  static constexpr Rect PageRect(int page) { return {0, 290 * page, 405, 290 * page + 290}; }
  // The highlight of pop-up menu row i.
  static constexpr Rect RowCellRect(int i) { return {109, 9 + 15 * i, 169, 24 + 15 * i}; }
  // The offset that centres an item picture of size class s (0 to 7) in a
  // 55x101 paperdoll slot.
  static constexpr platform::Point PaperdollOffset(int sizeClass) {
    const int w = sizeClass < 4 ? 23 : 49;
    const int h = sizeClass < 4 ? 23 + 26 * sizeClass : 26 * sizeClass - 81;
    return {(55 - w) / 2, (101 - h) / 2};
  }

 private:
  // Destination on the off-screen surface and clipped source of a view blit;
  // false when nothing is left to draw.
  static bool Place(int x, int y, const Rect& sourceRect, platform::Point& at, Rect& clipped);

  platform::Surface& offscreen_;
  ExtBlts& blender_;
  GfxTransfers& transfers_;
  InventoryImages& itemImages_;
  core::Hook<void()> raiseViewportRedraw_{"graphics::GameGraphics::raiseViewportRedraw_"};
  std::array<platform::Surface, kDialogSurfaceCount> dialogs_;
  platform::Pixel viewFill_;
};

}  // namespace graphics
