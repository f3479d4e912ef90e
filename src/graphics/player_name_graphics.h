#pragma once

#include <cstdint>
#include <string>

#include "graphics/fonts.h"
#include "platform/surface.h"

namespace graphics {

// The one hover name tag: the name in the colour of its kind and, for icons
// 1 to 6, the small glyph of that number behind it; black is its key.
class PlayerNameGraphics {
 public:
  static constexpr int kFirstIcon = 1;
  static constexpr int kLastIcon = 6;
  static constexpr int kIconRoom = 7;

  // shownName is the name as drawn (its first letter upper-cased); the
  // glyphs come from the interface's bar sheet, when it exists.
  PlayerNameGraphics(int width, int height, std::int32_t colourKind, std::int32_t icon,
                     const std::string& shownName, Fonts& fonts,
                     const platform::Surface* smallGlyphs);

  const platform::Surface& Surface() const { return surface_; }
  platform::Rect TagRect() const { return surface_.Bounds(); }
  // The text width (with the icon's room) and height.
  int TextWidth() const { return textWidth_; }
  int TextHeight() const { return textHeight_; }
  bool HasIcon() const { return hasIcon_; }

 private:
  platform::Surface surface_;
  int textWidth_;
  int textHeight_;
  bool hasIcon_;
};

}  // namespace graphics
