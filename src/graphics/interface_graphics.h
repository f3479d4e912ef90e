#pragma once

#include "platform/geometry.h"

namespace graphics {

// The interface graphics of the game screen: for now the rectangles of its
// bar sheet that the character and NPC drawings read.
class InterfaceGraphics {
 public:
  using Rect = platform::Rect;

  // Fixed rectangles 12 and 13 of the bar sheet: the frame of the small bar
  // over characters and NPCs, and its background.
  static constexpr Rect kSmallBarFrameRect{0, 28, 40, 35};
  static constexpr Rect kSmallBarBackgroundRect{0, 77, 40, 84};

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
};

}  // namespace graphics
