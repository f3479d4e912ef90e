#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "core/hook.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "windows/barber_services.h"
#include "windows/window_graphics_services.h"

namespace graphics {
class CharacterSheets;
}

namespace windows {

class BarberController;

// The barber's pictures and drawing: its window (graphics file 2, bitmap
// 156, with the page arrows and the no-hair icons in its margin), the grid
// of hair styles rendered on the own head, the preview character, the
// buttons and the price.
class BarberGraphics {
 public:
  static constexpr int kFile = 2;
  static constexpr int kBitmap = 156;
  // The hair layers of the two genders.
  static constexpr int kMaleHairFile = 10;
  static constexpr int kFemaleHairFile = 9;
  static constexpr platform::Size kStylesSize{252, 108};
  static constexpr platform::Rect kStylesRect{0, 0, 248, 108};
  // The margin of the window's picture.
  static constexpr platform::Rect kBody{0, 0, 425, 193};
  static constexpr platform::Rect kArrowBar{426, 0, 441, 91};
  static constexpr platform::Rect kPreviousMark{426, 96, 431, 101};
  static constexpr platform::Rect kNextMark{432, 96, 436, 101};
  static constexpr platform::Rect kNoHairIcon{426, 103, 436, 119};
  static constexpr platform::Rect kNoHairLitIcon{426, 120, 436, 136};
  static constexpr platform::Rect kCellHighlight{0, 405, 31, 436};
  static constexpr int kBuyLabel = 4;
  static constexpr int kCloseLabel = 1;
  static constexpr int kPriceText = 163;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  // The back and the front layer of style i (from 0) in colour c.
  static constexpr std::int64_t BackLayer(int style, int colour) {
    return 40 * style + 4 * colour + 101;
  }

  // sheets gives the character sheets while they are loaded; drawPreview
  // draws the preview character standing at a screen point.
  BarberGraphics(const BarberController& barber, WindowGraphicsServices services,
                 std::function<const graphics::CharacterSheets*()> sheets,
                 std::function<void(int x, int y)> drawPreview);

  platform::Size LoadBackground();
  void FreeBackground();

  // Renders the styles of a page on the head of a gender and skin in a
  // colour: the cells that show a style, bit j for cell j. A style whose
  // pictures are missing leaves its cell empty. The same key renders
  // nothing new.
  std::uint16_t DrawStyles(const BarberStyleKey& key, std::int32_t styleCount);
  const platform::Surface& Styles() const { return styles_; }

  void DrawBarberWindow();
  void DrawBarberButtons();
  // Inside a window text block.
  void DrawBarberTexts();

 private:
  // Draws one hair layer into its cell; false when it cannot be had.
  bool DrawLayer(std::int64_t bitmap, int gender, platform::Point cell);

  const BarberController& barber_;
  WindowGraphicsServices s_;
  core::Hook<const graphics::CharacterSheets*()> sheets_{"windows::BarberGraphics::sheets_"};
  core::Hook<void(int, int)> drawPreview_{"windows::BarberGraphics::drawPreview_"};
  platform::Surface background_;
  platform::Surface styles_{kStylesSize.width, kStylesSize.height};
  platform::Surface hair_;
  std::optional<BarberStyleKey> shown_;
  std::uint16_t shownCells_ = 0;
};

}  // namespace windows
