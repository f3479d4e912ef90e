/*
 * Renders a player's name tag into its own surface. The surface covers only the part of the tag
 * within kReach of its middle. The name is drawn in its kind's tag colour with face 1 and size 8,
 * and an in-range icon glyph follows the text.
 */
#include "graphics/player_name_graphics.h"

#include <algorithm>
#include <array>

#include "graphics/interface_graphics.h"
#include "platform/colour.h"

namespace graphics {
namespace {

using platform::RgbColour;

// Tag colours by kind; another kind keeps the colour the text drawer held.
constexpr std::array<platform::Colour, 7> kTagColours = {
    RgbColour(255, 255, 255), RgbColour(185, 185, 185), RgbColour(225, 225, 225),
    RgbColour(144, 183, 231), RgbColour(216, 156, 218), RgbColour(251, 200, 91),
    RgbColour(250, 250, 210)};

}  // namespace

PlayerNameGraphics::PlayerNameGraphics(int width, int height, std::int32_t colourKind,
                                       std::int32_t icon, const std::string& shownName,
                                       Fonts& fonts, const platform::Surface* smallGlyphs)
    : textWidth_(std::max(width, 0)),
      textHeight_(std::max(height, 0)),
      hasIcon_(icon >= kFirstIcon && icon <= kLastIcon) {
  // Only an icon that is drawn widens the tag.
  if (hasIcon_) textWidth_ += kIconRoom;
  // The middle the tag is hung by.
  const int middle = (textWidth_ - 4) / 2;
  const int whole = textWidth_ + 8;
  // For example, text width 100 gives middle 48 and whole 108. The surface spans middle ± kReach
  // clamped to 0 to 108, and heldFrom_ is its left edge in tag coordinates.
  heldFrom_ = std::clamp(middle - kReach, 0, whole);
  surface_ =
      platform::Surface(std::clamp(middle + kReach, heldFrom_, whole) - heldFrom_, textHeight_);
  int measured = 0;
  if (fonts.BeginTextOn(surface_)) {
    if (colourKind >= 0 && colourKind < static_cast<std::int32_t>(kTagColours.size()))
      fonts.SetColour(kTagColours[static_cast<std::size_t>(colourKind)]);
    fonts.SetFace(1);
    fonts.SetSize(8);
    fonts.DrawTextLeavingOut(1, 0, heldFrom_, shownName);
    measured = fonts.TextWidth(shownName);
    fonts.EndText();
  }
  // The icon goes 4 pixels past the measured text, shifted into surface coordinates; if text
  // drawing could not begin, measured stays 0.
  if (hasIcon_ && smallGlyphs)
    surface_.BltFast(measured + 4 - heldFrom_, 2, *smallGlyphs,
                     InterfaceGraphics::SmallDigitRect(icon));
}

}  // namespace graphics
