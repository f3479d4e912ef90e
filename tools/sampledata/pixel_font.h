#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/surface.h"

namespace sampledata {

// The small bitmap font that writes the words on the sample pictures: glyphs
// of printable ASCII drawn here, 5 pixels wide and 7 high with a row below
// for tails, each pixel a square of the scale.
// It needs no font library and draws the same pixels on every machine, so
// the pictures (and the golden checksums made from them) stay put. A byte
// without a glyph is drawn as a hollow box.
class PixelFont {
 public:
  static constexpr int kGlyphWidth = 5;
  static constexpr int kGlyphHeight = 8;
  // A glyph and the blank column after it.
  static constexpr int kAdvance = kGlyphWidth + 1;
  // Two bytes below the blank draw arrows, for the scroll and drop buttons.
  static constexpr char kUpArrow = '\x18';
  static constexpr char kDownArrow = '\x19';

  // The size of one line of text at a scale, without a blank after its last glyph.
  static int TextWidth(std::string_view text, int scale);
  static int TextHeight(int scale) { return kGlyphHeight * scale; }

  // One line with its top left at (x, y); pixels outside clip stay as they are.
  static void DrawText(platform::Surface& surface, int x, int y, std::string_view text, int scale,
                       platform::Pixel colour, const platform::Rect& clip);
};

}  // namespace sampledata
