/*
 * Checks the two 24-bit layouts: a Colour holds red in its low byte, a Pixel in its high byte, so
 * converting either way swaps the red and blue bytes.
 */
#include "platform/colour.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform {
namespace {

TEST(ColourTest, ColoursAreRedLowAndPixelsRedHigh) {
  struct Case {
    std::uint8_t r, g, b;
    Colour colour;
    Pixel pixel;
  };
  const Case cases[] = {
      {0x12, 0x34, 0x56, 0x563412, 0x123456},
      {255, 0, 0, 0x0000FF, 0xFF0000},
      {0, 0, 255, 0xFF0000, 0x0000FF},
      {8, 8, 8, 0x080808, 0x080808},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RgbColour(c.r, c.g, c.b), c.colour);
    EXPECT_EQ(ColourToPixel(c.colour), c.pixel);
    EXPECT_EQ(PixelToColour(c.pixel), c.colour);
  }
  // The unused top byte never reaches the other side.
  EXPECT_EQ(ColourToPixel(0xFF563412), 0x123456u);
}

TEST(ColourTest, APixelLiesInMemoryAsBlueGreenRedUnused) {
  Surface s(1, 1);
  s.SetPixel(0, 0, ColourToPixel(RgbColour(0x12, 0x34, 0x56)));
  unsigned char bytes[4];
  std::memcpy(bytes, s.Pixels(), 4);
  // Pixel 0x123456 lies in memory as blue 0x56, then green, then red, then a zero byte.
  EXPECT_EQ(bytes[0], 0x56);
  EXPECT_EQ(bytes[1], 0x34);
  EXPECT_EQ(bytes[2], 0x12);
  EXPECT_EQ(bytes[3], 0x00);
}

}  // namespace
}  // namespace platform
