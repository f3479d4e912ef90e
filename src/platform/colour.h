#pragma once

#include <cstdint>

#include "platform/surface.h"

namespace platform {

// A colour as themes, text and pens give it: red in the low byte,
// R | G << 8 | B << 16. Pixels keep the opposite order (0x00RRGGBB), so a
// colour crosses into a surface only through ColourToPixel.
using Colour = std::uint32_t;

constexpr Colour RgbColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}

constexpr Pixel ColourToPixel(Colour colour) {
  return (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

constexpr Colour PixelToColour(Pixel pixel) {
  return (pixel & 0xFFu) << 16 | (pixel & 0xFF00u) | (pixel >> 16 & 0xFFu);
}

}  // namespace platform
