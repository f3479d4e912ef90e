#pragma once

#include <cstdint>
#include <string>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace ui {

// What the bottom panel's drawings draw with: fast blits onto the off-screen
// surface, all or nothing, and text in a face, size and colour inside a text
// block. The client's canvas is the off-screen surface and the fonts; the
// tests record the calls.
class PanelCanvas {
 public:
  virtual ~PanelCanvas() = default;
  // keyed leaves the source's black pixels out.
  virtual void Blit(int x, int y, const platform::Surface& source, const platform::Rect& rect,
                    bool keyed) = 0;
  // False when text cannot be drawn now: the block's texts are skipped.
  virtual bool BeginText() = 0;
  // Face 0 "Arial", 1 "MS Sans Serif", 2 "Forte".
  virtual void SetFont(std::uint8_t face, int size) = 0;
  virtual void SetColour(platform::Colour colour) = 0;
  virtual void Text(int x, int y, const std::string& text) = 0;
  // The next text is underlined, or no more.
  virtual void SetUnderline(bool underline) = 0;
  // The width of a text in the font set, inside a text block.
  virtual int TextWidth(const std::string& text) = 0;
  virtual void EndText() = 0;
};

}  // namespace ui
