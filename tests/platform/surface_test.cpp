/*
 * Tests the pixel surface: plain, colour-keyed and mirrored blits, fills, reshaping, the write
 * generation and saving as a BMP. Each blit or fill either fits wholly in both surfaces and
 * writes, or is refused with false and leaves every pixel as it was. A surface with a non-positive
 * side is empty and refuses all writes. The generation counter moves on every write or writable
 * access and never on a read, so callers can tell whether pixels may have changed.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace platform {
namespace {

// A 4x2 source: black (the key) at (1,0) and (2,1).
Surface MakeSource() {
  Surface s(4, 2);
  const Pixel rows[2][4] = {{0x111111, 0x000000, 0x333333, 0x444444},
                            {0x555555, 0x666666, 0x000000, 0x888888}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) s.SetPixel(x, y, rows[y][x]);
  return s;
}

// Copies Width pixels starting at the row pointer, so every column of row y is compared.
std::vector<Pixel> RowOf(const Surface& s, int y) {
  return {s.Row(y), s.Row(y) + s.Width()};
}

TEST(SurfaceTest, BltFastCopiesWithAndWithoutColourKey) {
  const Surface source = MakeSource();
  Surface plain(6, 3);
  plain.Clear(0xABCDEF);
  // The 4x2 source lands in columns 1 to 4 of rows 1 and 2. Without a key, its black pixel at
  // (1,0) is copied as is to (2,1).
  ASSERT_TRUE(plain.BltFast(1, 1, source, source.Bounds()));
  EXPECT_EQ(RowOf(plain, 1),
            (std::vector<Pixel>{0xABCDEF, 0x111111, 0x000000, 0x333333, 0x444444, 0xABCDEF}));

  Surface keyed(6, 3);
  keyed.Clear(0xABCDEF);
  // With the source key, black source pixels are skipped. Target (2,1) and (3,2) keep 0xABCDEF.
  ASSERT_TRUE(keyed.BltFast(1, 1, source, source.Bounds(), BltKey::SourceColourKey));
  EXPECT_EQ(RowOf(keyed, 1),
            (std::vector<Pixel>{0xABCDEF, 0x111111, 0xABCDEF, 0x333333, 0x444444, 0xABCDEF}));
  EXPECT_EQ(RowOf(keyed, 2),
            (std::vector<Pixel>{0xABCDEF, 0x555555, 0x666666, 0xABCDEF, 0x888888, 0xABCDEF}));
}

TEST(SurfaceTest, ColourKeyIgnoresTheUnusedByte) {
  Surface source(1, 1);
  // Only the top byte is set, so the low 24 bits are black. Because the target is left unchanged,
  // the key comparison ignores that byte.
  source.SetPixel(0, 0, 0xFF000000);
  Surface target(1, 1);
  target.Clear(0x123456);
  ASSERT_TRUE(target.BltFast(0, 0, source, source.Bounds(), BltKey::SourceColourKey));
  EXPECT_EQ(target.GetPixel(0, 0), 0x123456u);
}

TEST(SurfaceTest, MirroredBltReadsRowsRightToLeft) {
  const Surface source = MakeSource();
  Surface target(4, 2);
  target.Clear(0x010101);
  // Target column x reads source column 3-x. Source black at (1,0) would land at column 2 of row
  // 0, and at (2,1) at column 1 of row 1, so both keep 0x010101.
  ASSERT_TRUE(target.BltMirrored(0, 0, source, source.Bounds(), BltKey::SourceColourKey));
  EXPECT_EQ(RowOf(target, 0), (std::vector<Pixel>{0x444444, 0x333333, 0x010101, 0x111111}));
  EXPECT_EQ(RowOf(target, 1), (std::vector<Pixel>{0x888888, 0x010101, 0x666666, 0x555555}));
}

struct OutOfBoundsCase {
  const char* name;
  int x, y;
  Rect sourceRect;
};

TEST(SurfaceTest, BltOutsideEitherSurfaceDrawsNothing) {
  // Rects are left, top, right, bottom. "past right" needs x=3 plus width 4 = 7, more than 6. In
  // "source past right", right 5 exceeds the source width of 4. A rect with right equal to or less
  // than left is refused.
  const OutOfBoundsCase cases[] = {
      {"negative x", -1, 0, {0, 0, 4, 2}},
      {"negative y", 0, -1, {0, 0, 4, 2}},
      {"past right", 3, 0, {0, 0, 4, 2}},
      {"past bottom", 0, 2, {0, 0, 4, 2}},
      {"source past right", 0, 0, {1, 0, 5, 2}},
      {"source past bottom", 0, 0, {0, 1, 4, 3}},
      {"source negative", 0, 0, {-1, 0, 3, 2}},
      {"empty source rect", 0, 0, {2, 0, 2, 2}},
      {"inverted source rect", 0, 0, {3, 0, 1, 2}},
  };
  const Surface source = MakeSource();
  for (const auto& c : cases) {
    Surface target(6, 3);
    target.Clear(0x777777);
    // No clipping happens: a blit that does not fit whole returns false and draws nothing at all.
    EXPECT_FALSE(target.BltFast(c.x, c.y, source, c.sourceRect)) << c.name;
    EXPECT_FALSE(target.BltMirrored(c.x, c.y, source, c.sourceRect)) << c.name;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 6; ++x) ASSERT_EQ(target.GetPixel(x, y), 0x777777u) << c.name;
  }
}

TEST(SurfaceTest, FillIsAllOrNothing) {
  Surface s(3, 3);
  EXPECT_TRUE(s.Fill({1, 1, 3, 3}, 0x00FF00));
  EXPECT_EQ(s.GetPixel(0, 0), 0u);
  EXPECT_EQ(s.GetPixel(2, 2), 0x00FF00u);
  // Right 4 exceeds width 3, so the whole fill is refused and (2,2) keeps its green.
  EXPECT_FALSE(s.Fill({2, 2, 4, 4}, 0xFF0000));
  EXPECT_FALSE(s.Fill({1, 1, 1, 3}, 0xFF0000));
  EXPECT_EQ(s.GetPixel(2, 2), 0x00FF00u);
}

TEST(SurfaceTest, EmptySurfacesRefuseEverything) {
  // A zero width alone makes the surface empty, and reads outside any surface return 0.
  Surface empty(0, 5);
  EXPECT_TRUE(empty.IsEmpty());
  const Surface source = MakeSource();
  EXPECT_FALSE(empty.BltFast(0, 0, source, source.Bounds()));
  EXPECT_FALSE(empty.Fill({0, 0, 1, 1}, 1));
  EXPECT_EQ(empty.GetPixel(0, 0), 0u);
  empty.SetPixel(0, 0, 1);  // no effect, no crash
}

TEST(SurfaceTest, ANewSurfaceIsBlack) {
  const Surface s(300, 200);
  for (int y = 0; y < 200; y += 13)
    for (int x = 0; x < 300; x += 7) ASSERT_EQ(s.GetPixel(x, y), 0u);
}

TEST(SurfaceTest, AReshapedSurfaceIsBlackAtItsNewSize) {
  // Reshaping to a non-positive side gives 0x0. Reshaping always clears the pixels to black,
  // discarding the 0x123456.
  for (const Size size : {Size{3, 2}, Size{40, 30}, Size{0, 5}, Size{-1, 4}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Surface s(10, 10);
    s.Clear(0x123456);
    s.Reshape(size.width, size.height);
    const bool empty = size.width <= 0 || size.height <= 0;
    EXPECT_EQ(s.IsEmpty(), empty);
    EXPECT_EQ(s.Width(), empty ? 0 : size.width);
    EXPECT_EQ(s.Height(), empty ? 0 : size.height);
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(s.GetPixel(x, y), 0u);
  }
}

TEST(SurfaceTest, EveryWriteAndNoReadChangesTheWriteGeneration) {
  const Surface source = MakeSource();
  struct Case {
    const char* name;
    std::function<void(Surface&)> act;
    bool writes;
  } cases[] = {
      {"a blit", [&](Surface& s) { s.BltFast(0, 0, source, source.Bounds()); }, true},
      {"a keyed blit",
       [&](Surface& s) { s.BltFast(1, 1, source, source.Bounds(), BltKey::SourceColourKey); },
       true},
      {"a mirrored blit", [&](Surface& s) { s.BltMirrored(0, 0, source, source.Bounds()); }, true},
      {"a fill",
       [](Surface& s) {
         s.Fill({0, 0, 2, 2}, 0x123456);
       },
       true},
      {"a pixel", [](Surface& s) { s.SetPixel(3, 3, 0x123456); }, true},
      {"a writable row", [](Surface& s) { s.Row(2)[1] = 7; }, true},
      {"new pixels", [](Surface& s) { s = Surface(8, 8); }, true},
      {"a reshape", [](Surface& s) { s.Reshape(4, 4); }, true},
      {"a copy of another", [&](Surface& s) { s = source; }, true},
      {"a blit that does not fit", [&](Surface& s) { s.BltFast(6, 6, source, source.Bounds()); },
       false},
      {"a fill outside",
       [](Surface& s) {
         s.Fill({7, 7, 12, 12}, 1);
       },
       false},
      {"reading",
       [](Surface& s) {
         // std::as_const selects the const Row, which leaves the generation alone.
         std::as_const(s).Row(1);
         (void)s.GetPixel(1, 1);
       },
       false},
      {"a blit from it",
       [](Surface& s) {
         // Here s is only the source of the blit, and reading from it is not a write.
         Surface(8, 8).BltFast(0, 0, s, {0, 0, 2, 2});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s(8, 8);
    // The generation is read after this fill, so only the case's own action is measured.
    s.Fill(s.Bounds(), 0x010101);
    const std::uint64_t before = s.Generation();
    c.act(s);
    EXPECT_EQ(s.Generation() != before, c.writes);
  }
}

TEST(SurfaceTest, SavesABottomUpBmp) {
  const Surface source = MakeSource();
  const test_support::TempFolder folder;
  const auto path = folder.Path() / "surface.bmp";
  ASSERT_TRUE(source.SaveBmp(path));
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  // The 54-byte header plus 4 bytes for each of the 4x2 pixels gives 86 bytes.
  ASSERT_EQ(bytes.size(), 54u + 4 * 2 * 4);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // Offset 28 is the bit-count field: the 14-byte file header plus 14 bytes into the info header.
  EXPECT_EQ(bytes[28], 32);  // bits per pixel
  // The first stored row is the bottom one: 0x555555 as B, G, R, 0.
  EXPECT_EQ(bytes[54], 0x55);
  // The fourth byte of the first stored pixel is unused and written as 0.
  EXPECT_EQ(bytes[57], 0x00);
  // A default surface is empty, and saving it fails.
  EXPECT_FALSE(Surface().SaveBmp(path));
}

}  // namespace
}  // namespace platform
