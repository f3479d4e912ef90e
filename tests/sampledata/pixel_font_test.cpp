/*
 * Checks PixelFont's measuring and drawing by rendering text into a surface exactly its measured
 * size and reading the ink back as rows of '#' and '.'. The tests fix the glyph grid, the box
 * drawn for bytes without a glyph, integer scaling, that no two glyphs share a shape, and that
 * drawing keeps to both the clip rectangle and the surface edges.
 */
#include "sampledata/pixel_font.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sampledata {
namespace {

// Shape counts as ink only pixels exactly equal to this value; everything else reads as ground.
constexpr platform::Pixel kInk = 0xFFFFFF;

// The ink of a surface as rows of '#' and '.'.
std::string Shape(const platform::Surface& s) {
  std::string shape;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) shape += s.GetPixel(x, y) == kInk ? '#' : '.';
    shape += '\n';
  }
  return shape;
}

std::string Drawn(const std::string& text, int scale) {
  // Sized by TextWidth and TextHeight and clipped to its own bounds, so the shape shows exactly
  // what the font measures.
  platform::Surface s(PixelFont::TextWidth(text, scale), PixelFont::TextHeight(scale));
  PixelFont::DrawText(s, 0, 0, text, scale, kInk, s.Bounds());
  return Shape(s);
}

TEST(PixelFontTest, LinesAreSixPixelsAGlyphWithoutTheLastBlank) {
  EXPECT_EQ(PixelFont::TextWidth("", 2), 0);
  // Each glyph advances 6 pixels per scale and the final blank column is dropped: "Ab" at scale 1
  // is 2 × 6 − 1 = 11, and at scale 3 three times that, 33.
  EXPECT_EQ(PixelFont::TextWidth("Ab", 1), 11);
  EXPECT_EQ(PixelFont::TextWidth("Ab", 3), 33);
  // A line is 8 pixel rows per scale, so scale 2 gives 16.
  EXPECT_EQ(PixelFont::TextHeight(2), 16);
}

TEST(PixelFontTest, DrawsItsGlyphsAndAHollowBoxForBytesWithout) {
  // Glyphs are 5 by 7 pixels over a blank eighth row at scale 1; each shape row is 5 characters
  // plus a newline, so substr(5 × 6) on the g below skips to its last three rows.
  EXPECT_EQ(Drawn("T", 1),
            "#####\n"
            "..#..\n"
            "..#..\n"
            "..#..\n"
            "..#..\n"
            "..#..\n"
            "..#..\n"
            ".....\n");
  // The tail of a g goes below the line.
  EXPECT_EQ(Drawn("g", 1).substr(5 * 6), ".####\n....#\n.###.\n");
  // The fallback is a hollow 5 by 7 box over the blank bottom row, the same for a printable byte
  // without a glyph, a high byte and a control byte.
  const std::string box = "#####\n#...#\n#...#\n#...#\n#...#\n#...#\n#####\n.....\n";
  EXPECT_EQ(Drawn("~", 1), box);
  EXPECT_EQ(Drawn("\x80", 1), box);
  EXPECT_EQ(Drawn("\n", 1), box);
}

TEST(PixelFontTest, EveryPixelIsASquareOfTheScale) {
  const std::string small = Drawn("Ok", 1);
  const std::string large = Drawn("Ok", 3);
  const int width = PixelFont::TextWidth("Ok", 1);
  // Each row of the scale 3 shape holds 3 × width characters plus a newline; its pixel (x, y) must
  // equal pixel (x / 3, y / 3) at scale 1, e.g. (7, 4) maps to (2, 1).
  for (int y = 0; y < PixelFont::TextHeight(3); ++y)
    for (int x = 0; x < PixelFont::TextWidth("Ok", 3); ++x)
      ASSERT_EQ(large[static_cast<std::size_t>(y * (3 * width + 1) + x)],
                small[static_cast<std::size_t>(y / 3 * (width + 1) + x / 3)])
          << x << "," << y;
}

TEST(PixelFontTest, LettersDigitsMarksAndArrowsAreAllDifferent) {
  std::string drawn;
  for (char c = 'A'; c <= 'Z'; ++c) drawn += c;
  for (char c = 'a'; c <= 'z'; ++c) drawn += c;
  for (char c = '0'; c <= '9'; ++c) drawn += c;
  drawn += " !\"#&'()*+,-./:<=>?@[]^_|";
  drawn += {PixelFont::kUpArrow, PixelFont::kDownArrow};
  std::set<std::string> shapes;
  // set::insert reports false for a shape already drawn, and the message names the glyph that
  // repeats.
  for (const char c : drawn) EXPECT_TRUE(shapes.insert(Drawn(std::string(1, c), 1)).second) << c;
}

TEST(PixelFontTest, DrawsOnlyInsideTheClipAndTheSurface) {
  platform::Surface s(20, 10);
  s.Clear(0x123456);
  // Half off the surface to the left and the top, and clipped on the right.
  PixelFont::DrawText(s, -4, -3, "WWWW", 2, kInk, {0, 0, 9, 10});
  int inked = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      if (s.GetPixel(x, y) != kInk) continue;
      ++inked;
      EXPECT_LT(x, 9);
    }
  // Without any ink the column check above would pass vacuously.
  EXPECT_GT(inked, 0);
}

}  // namespace
}  // namespace sampledata
