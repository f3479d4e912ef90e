#pragma once

#include <cstdint>
#include <string>

#include "graphics/fonts.h"
#include "platform/surface.h"

namespace graphics {

// The one hover name tag: the name in the colour of its kind and, for icons
// 1 to 6, the small glyph of that number behind it; black is its key. The
// tag hangs centred over what the pointer is on, in the view, so its columns
// further from its middle than the view is wide never show: of a name wider
// than that (a server's name can be as long as a message), only the columns
// around its middle are made and drawn.
class PlayerNameGraphics {
 public:
  static constexpr int kFirstIcon = 1;
  static constexpr int kLastIcon = 6;
  static constexpr int kIconRoom = 7;
  // How far from the tag's middle a column can show: twice the view's width,
  // so that a tag hung over anything at the view's edges shows whole.
  static constexpr int kReach = 2 * 640;

  // shownName is the name as drawn (its first letter upper-cased); the
  // glyphs come from the interface's bar sheet, when it exists.
  PlayerNameGraphics(int width, int height, std::int32_t colourKind, std::int32_t icon,
                     const std::string& shownName, Fonts& fonts,
                     const platform::Surface* smallGlyphs);

  // The columns of the tag that it holds, from HeldFrom() on.
  const platform::Surface& Surface() const { return surface_; }
  platform::Rect TagRect() const { return surface_.Bounds(); }
  int HeldFrom() const { return heldFrom_; }
  // The text width (with the icon's room) and height.
  int TextWidth() const { return textWidth_; }
  int TextHeight() const { return textHeight_; }
  bool HasIcon() const { return hasIcon_; }

 private:
  platform::Surface surface_;
  int heldFrom_ = 0;
  int textWidth_;
  int textHeight_;
  bool hasIcon_;
};

}  // namespace graphics
