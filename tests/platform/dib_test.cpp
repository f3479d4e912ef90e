/*
 * Round-trips test pictures through EncodeDib in many layouts, and DecodeDib and DecodeDibInto
 * must give back the same pixels. Hand-built run-length bitmaps pin down moves, clipping and end
 * codes, damaged bitmaps must be refused, and a few borderline ones must still decode. The byte
 * offsets used below are those of the 40-byte info header: width 4, height 8, planes and bit count
 * 12, compression 16, image size 20, colour count 32.
 */
#include "platform/dib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modulekit/dib_writer.h"
#include "support/test_pictures.h"

namespace platform {
namespace {

using modulekit::DibCoding;
using modulekit::DibFormat;
using modulekit::EncodeDib;
using testpictures::Colours;
using testpictures::Picture;
using testpictures::SamePixels;

// The brace lists in FormatCases give, in order, the bit count, the coding, a top-down flag, the
// channel masks and a header size: 12 for the core header, 124 for version 5.
struct FormatCase {
  std::string name;
  DibFormat format;
  int width;
  int height;
  std::vector<Pixel> colours;
};

// Colour counts stay within each depth: at most 2 at 1 bit, 16 at 4 bits and 256 at 8. The 16-bit
// cases also pass their channel widths, so an exact match is possible.
std::vector<FormatCase> FormatCases() {
  const std::vector<Pixel> wide = Colours(40);
  return {
      {"1 bit", {1}, 13, 5, Colours(2)},
      {"1 bit top-down", {1, DibCoding::Rgb, true}, 33, 4, Colours(2)},
      {"4 bits", {4}, 7, 6, Colours(11)},
      {"4 bits top-down", {4, DibCoding::Rgb, true}, 9, 3, Colours(16)},
      {"8 bits", {8}, 31, 17, Colours(200)},
      {"8 bits top-down", {8, DibCoding::Rgb, true}, 5, 9, Colours(256)},
      {"16 bits 5-5-5", {16}, 7, 5, Colours(30, 5, 5, 5)},
      {"16 bits 5-5-5 top-down", {16, DibCoding::Rgb, true}, 3, 4, Colours(9, 5, 5, 5)},
      {"16 bits 5-6-5 masks",
       {16, DibCoding::Bitfields, false, {0xF800, 0x07E0, 0x001F}},
       7,
       5,
       Colours(30, 5, 6, 5)},
      {"16 bits 4-4-4 masks top-down",
       {16, DibCoding::Bitfields, true, {0x0F00, 0x00F0, 0x000F}},
       5,
       3,
       Colours(12, 4, 4, 4)},
      {"24 bits, odd width", {24}, 7, 5, wide},
      {"24 bits top-down", {24, DibCoding::Rgb, true}, 1, 3, wide},
      {"32 bits", {32}, 7, 5, wide},
      {"32 bits top-down", {32, DibCoding::Rgb, true}, 6, 2, wide},
      {"32 bits 10-10-10 masks",
       {32, DibCoding::Bitfields, false, {0x3FF00000, 0x000FFC00, 0x000003FF}},
       7,
       5,
       wide},
      {"run-length 8 bits", {8, DibCoding::RunLength}, 29, 7, Colours(60)},
      {"run-length 4 bits", {4, DibCoding::RunLength}, 27, 7, Colours(13)},
      {"run-length 4 bits, odd literal", {4, DibCoding::RunLength}, 5, 2, Colours(5)},
      {"core header, 8 bits", {8, DibCoding::Rgb, false, {}, 12}, 7, 5, Colours(100)},
      {"core header, 24 bits", {24, DibCoding::Rgb, false, {}, 12}, 7, 5, wide},
      {"version 5 header, 5-6-5 masks",
       {16, DibCoding::Bitfields, false, {0xF800, 0x07E0, 0x001F}, 124},
       7,
       5,
       Colours(30, 5, 6, 5)},
      {"version 5 header, 8 bits", {8, DibCoding::Rgb, true, {}, 124}, 7, 5, Colours(100)},
  };
}

TEST(DibTest, EveryFormatDecodesToTheSourcePixels) {
  for (const FormatCase& c : FormatCases()) {
    SCOPED_TRACE(c.name);
    const Surface source = Picture(c.width, c.height, c.colours);
    const std::vector<std::uint8_t> dib = EncodeDib(source, c.format);
    ASSERT_FALSE(dib.empty());
    const std::optional<Surface> decoded = DecodeDib(dib);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(SamePixels(source, *decoded));
  }
}

// A hand-written run-length bitmap, 6x3, colour table black, red, green, blue.
std::vector<std::uint8_t> RunLengthFixture(std::uint32_t compression,
                                           std::vector<std::uint8_t> code) {
  // Writes a 40-byte info header, a four-entry colour table and the given code. The height of 3 is
  // positive, so the rows are bottom-up and the code starts on the bottom row. The image size at
  // offset 20 is left at 0.
  std::vector<std::uint8_t> dib(40, 0);
  auto set = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) dib[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  set(0, 40);
  set(4, 6);
  set(8, 3);
  dib[12] = 1;
  // Compression 1 goes with 8 bits per pixel and compression 2 with 4. Offset 12 holds the single
  // plane.
  dib[14] = compression == 1 ? 8 : 4;
  set(16, compression);
  set(32, 4);
  // Each entry is stored blue, green, red, then 0, so 0xFF0000 becomes 00 00 FF 00. Indices 0 to 3
  // are black, red, green and blue.
  for (Pixel p : {0x000000u, 0xFF0000u, 0x00FF00u, 0x0000FFu})
    dib.insert(dib.end(), {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8),
                           static_cast<std::uint8_t>(p >> 16), 0});
  dib.insert(dib.end(), code.begin(), code.end());
  return dib;
}

std::vector<Pixel> Pixels(const Surface& s) {
  std::vector<Pixel> all;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) all.push_back(s.GetPixel(x, y));
  return all;
}

TEST(DibTest, RunLengthMovesSkipPixelsAndClipRuns) {
  constexpr Pixel R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, K = 0;
  // Bottom row: 2 red, move 1 right and 1 up; middle row from x 3: a run of 9
  // blue cut at the edge; top row: a literal green, red, blue, then the end.
  const std::optional<Surface> eight =
      DecodeDib(RunLengthFixture(1, {2, 1, 0, 2, 1, 1, 9, 3, 0, 0, 0, 3, 2, 1, 3, 0, 0, 1}));
  // 2,1 is two of index 1; 0,2,1,1 moves 1 right and 1 up, to x 3. In 9,3 only x 3 to 5 of the
  // nine fit. 0,0 ends the row. 0,3 takes 2,1,3 and one pad byte for an even count, and 0,1 ends
  // the bitmap. Unreached pixels come out 0.
  ASSERT_TRUE(eight.has_value());
  EXPECT_EQ(Pixels(*eight), (std::vector<Pixel>{G, R, B, K, K, K,  //
                                                K, K, K, B, B, B,  //
                                                R, R, K, K, K, K}));
  // Four bits: a run alternates its two nibbles; a literal of 3 nibbles is
  // padded to a whole word.
  const std::optional<Surface> four =
      DecodeDib(RunLengthFixture(2, {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 0, 1, 0x30, 0, 1}));
  // 5,0x12 gives indices 1,2,1,2,1 on the bottom row. 0,3 with 0x31,0x20 gives 3,1,2 and leaves
  // the last nibble unused. 1,0x30 puts one blue on the top row.
  ASSERT_TRUE(four.has_value());
  EXPECT_EQ(Pixels(*four), (std::vector<Pixel>{B, K, K, K, K, K,  //
                                               B, R, G, K, K, K,  //
                                               R, G, R, G, R, K}));
}

TEST(DibTest, DecodingIntoAUsedSurfaceGivesTheSamePixels) {
  // A larger picture leaves its memory, a smaller one none: neither leaves a
  // pixel behind, not even where a run-length code skips.
  for (const Size used : {Size{64, 48}, Size{2, 1}}) {
    for (const FormatCase& c : FormatCases()) {
      SCOPED_TRACE(c.name + " after " + std::to_string(used.width) + "x" +
                   std::to_string(used.height));
      const Surface source = Picture(c.width, c.height, c.colours);
      Surface into(used.width, used.height);
      into.Clear(0xABCDEF);
      ASSERT_TRUE(DecodeDibInto(EncodeDib(source, c.format), into));
      EXPECT_TRUE(SamePixels(source, into));
    }
  }
  Surface skipped(8, 8);
  skipped.Clear(0xABCDEF);
  // Only two red pixels are drawn on the bottom row before the end code. Both (2,2) on that same
  // row and (0,0) on the top row must read 0, not the 0xABCDEF marker.
  ASSERT_TRUE(DecodeDibInto(RunLengthFixture(1, {2, 1, 0, 1}), skipped));
  EXPECT_EQ(skipped.GetPixel(2, 2), 0u);
  EXPECT_EQ(skipped.GetPixel(0, 0), 0u);
  EXPECT_EQ(skipped.GetPixel(1, 2), 0xFF0000u);
  // A bitmap that cannot be decoded leaves the surface empty, not half-written.
  const std::vector<std::uint8_t> rle =
      EncodeDib(Picture(9, 4, Colours(20)), {8, DibCoding::RunLength});
  ASSERT_FALSE(DecodeDibInto(std::vector<std::uint8_t>(rle.begin(), rle.end() - 2), skipped));
  EXPECT_TRUE(skipped.IsEmpty());
}

// Puts a 32-bit value into a copy of a bitmap.
std::vector<std::uint8_t> With(std::vector<std::uint8_t> dib, std::size_t at, std::uint32_t v) {
  // Writes v little-endian into the copy. at() throws when the four bytes do not fit, so a wrong
  // offset fails the test instead of writing past the end.
  for (int i = 0; i < 4; ++i) dib.at(at + i) = static_cast<std::uint8_t>(v >> (8 * i));
  return dib;
}

TEST(DibTest, MalformedBitmapsAreRefused) {
  const Surface source = Picture(7, 5, Colours(100));
  const std::vector<std::uint8_t> eight = EncodeDib(source, {8});
  const std::vector<std::uint8_t> rle =
      EncodeDib(Picture(9, 4, Colours(20)), {8, DibCoding::RunLength});
  const std::vector<std::uint8_t> core = EncodeDib(source, {8, DibCoding::Rgb, false, {}, 12});
  const std::vector<std::uint8_t> masks =
      EncodeDib(source, {16, DibCoding::Bitfields, false, {0xF800, 0x07E0, 0x001F}});
  const std::vector<std::uint8_t> cutRle(rle.begin(), rle.end() - 2);  // no end of bitmap
  // A length of 30 ends inside the 40-byte header and 10 inside the 12-byte core header. 46 ends
  // inside the three masks that run to 52, and 40 plus 4 per colour, less one, ends inside the
  // table. eight[32] is only the count's low byte, which is enough for 100 colours.
  const struct {
    const char* name;
    std::vector<std::uint8_t> dib;
  } cases[] = {
      {"nothing", {}},
      {"cut header", {eight.begin(), eight.begin() + 30}},
      {"cut core header", {core.begin(), core.begin() + 10}},
      {"cut masks", {masks.begin(), masks.begin() + 46}},
      {"cut colour table", {eight.begin(), eight.begin() + 40 + eight[32] * 4 - 1}},
      {"cut last row", {eight.begin(), eight.end() - 1}},
      {"cut run-length code", cutRle},
      {"run-length size beyond the bytes", With(rle, 20, static_cast<std::uint32_t>(rle.size()))},
      {"unknown header size", With(eight, 0, 64)},
      {"negative width", With(eight, 4, static_cast<std::uint32_t>(-7))},
      {"most negative height", With(eight, 8, 0x80000000u)},
      {"huge width", With(eight, 4, 0x7FFFFFFF)},
      {"huge height", With(eight, 8, 0x7FFFFFFF)},
      {"too many pixels", With(With(eight, 4, 20000), 8, 20000)},
      {"huge colour count", With(eight, 32, 0xFFFFFFFF)},
      {"bit count 3", With(eight, 12, 0x00030001)},
      {"run-length on 24 bits", With(With(eight, 12, 0x00180001), 16, 1)},
      {"run-length top-down", With(rle, 8, static_cast<std::uint32_t>(-4))},
      {"masks on 8 bits", With(eight, 16, 3)},
      {"unknown compression", With(eight, 16, 4)},
  };
  // Offset 12 holds two 16-bit fields, so 0x00030001 is one plane at 3 bits and 0x00180001 one
  // plane at 24. 20000 by 20000 is 400 million pixels, and compression 3 asks for masks.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeDib(c.dib).has_value());
  }
}

TEST(DibTest, EdgeCasesThatStillDecode) {
  const Surface source = Picture(7, 5, Colours(3));
  // A colour index beyond a short colour table reads black.
  std::vector<std::uint8_t> shortTable = EncodeDib(source, {8});
  ASSERT_EQ(shortTable[32], 3);
  // Lowering the count from 3 to 2 and erasing bytes 48 to 51, the third entry after the 40-byte
  // header, leaves index 2 pointing past the table.
  shortTable = With(shortTable, 32, 2);
  shortTable.erase(shortTable.begin() + 48, shortTable.begin() + 52);
  const std::optional<Surface> decoded = DecodeDib(shortTable);
  ASSERT_TRUE(decoded.has_value());
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      const Pixel expected = source.GetPixel(x, y) == Colours(3)[2] ? 0 : source.GetPixel(x, y);
      EXPECT_EQ(decoded->GetPixel(x, y), expected) << x << "," << y;
    }

  // A bitmap of width 0 decodes to an empty surface.
  const std::optional<Surface> empty = DecodeDib(With(EncodeDib(source, {24}), 4, 0));
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->Width(), 0);

  // The unused byte of 32-bit pixels never reaches the surface.
  std::vector<std::uint8_t> withAlpha = EncodeDib(source, {32});
  // At 32 bits the pixel data follows the 40-byte header with no table, so 40 + 3 is the first
  // pixel's fourth byte, and every fourth byte after it is the same byte of a later pixel.
  for (std::size_t i = 40 + 3; i < withAlpha.size(); i += 4) withAlpha[i] = 0xAB;
  const std::optional<Surface> opaque = DecodeDib(withAlpha);
  ASSERT_TRUE(opaque.has_value());
  EXPECT_TRUE(SamePixels(source, *opaque));
  EXPECT_EQ(opaque->GetPixel(0, 0) >> 24, 0u);
}

}  // namespace
}  // namespace platform
