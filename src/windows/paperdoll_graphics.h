#pragma once

#include <cstdint>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {
class Fonts;
class GfxController;
}  // namespace graphics

namespace windows {

class PaperdollController;

// The paperdoll window's drawing: the background page, the small icon, the
// items of the slots, the close button and the seven texts.
class PaperdollGraphics {
 public:
  static constexpr std::int32_t kTextFace = 1;
  static constexpr std::int16_t kTextSize = 8;
  // Texts end at x + 379.
  static constexpr std::int32_t kTextRight = 379;
  // The rows of the stored texts: first, second, third, fourth, class name,
  // fifth, sixth.
  static constexpr std::int32_t kTextRows[7] = {37, 172, 127, 105, 83, 194, 216};
  static constexpr platform::Point kIconAt{241, 262};
  static constexpr platform::Point kCloseAt{276, 253};
  static constexpr std::int32_t kCloseRow = 4;

  PaperdollGraphics(graphics::GfxController& gfx, graphics::Fonts& fonts,
                    platform::Surface& offscreen, platform::Colour textColour)
      : gfx_(gfx), fonts_(fonts), offscreen_(offscreen), textColour_(textColour) {}

  void DrawPaperdollWindow(const PaperdollController& paperdoll);
  void DrawPaperdollButtons(const PaperdollController& paperdoll);
  void DrawPaperdollTexts(const PaperdollController& paperdoll);

  // The small icon's cell for the record's icon code.
  static std::int32_t IconCell(std::int32_t iconKind);
  // Where a slot's item is drawn, relative to the corner.
  static platform::Point ItemPlace(std::int32_t slot, std::int32_t sizeCode);

 private:
  graphics::GfxController& gfx_;
  graphics::Fonts& fonts_;
  platform::Surface& offscreen_;
  platform::Colour textColour_;
};

}  // namespace windows
