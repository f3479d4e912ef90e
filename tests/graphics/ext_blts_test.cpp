/*
 * Checks ExtBlts. It reads a pixel format into a format number and packs colours with it. AlphaBlt
 * and HalfBlend blend 32-bit surfaces, leaving undrawn each source pixel whose low 24 bits are
 * zero, the key. Each blend is compared with a per-channel reference over single pixels, every
 * alpha, every pair of channel values and every rectangle width up to 40, for each lane width the
 * processor offers. Further tests show that rectangles outside the surfaces and non-32-bit formats
 * draw nothing, and cover TintCorner's triangles and ReadPixel's kept sample.
 */
#include "graphics/ext_blts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace graphics {
namespace {

using platform::Pixel;
using platform::Rect;
using platform::Surface;

Surface Filled(int w, int h, Pixel p) {
  Surface s(w, h);
  s.Clear(p);
  return s;
}

// d + floor(a * (s - d) / 256) per channel, written out the long way.
Pixel ReferenceAlpha(Pixel s, Pixel d, int a) {
  // Only the three colour bytes are built, so the result's top byte is always 0.
  Pixel out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const int sc = static_cast<int>(s >> shift & 0xFF);
    const int dc = static_cast<int>(d >> shift & 0xFF);
    const int diff = a * (sc - dc);
    // Integer division rounds toward zero, so a negative difference is rounded down by hand: s =
    // 0x10, d = 0xFF and a = 128 give -30592 / 256 = -119.5, taken as -120, and 255 - 120 = 0x87.
    const int step = diff >= 0 ? diff / 256 : -((-diff + 255) / 256);
    out |= static_cast<Pixel>(dc + step) << shift;
  }
  return out;
}

// (d >> 1) + (s >> 1) per channel.
Pixel ReferenceHalf(Pixel s, Pixel d) {
  // Each half is rounded down before the two are added, so 0x01 and 0x01 give 0; the top byte is
  // dropped, as in ReferenceAlpha.
  Pixel out = 0;
  for (int shift = 0; shift < 24; shift += 8)
    out |= ((s >> shift & 0xFF) / 2 + (d >> shift & 0xFF) / 2) << shift;
  return out;
}

// Every way of blending; each test runs those the processor has.
constexpr platform::KeyedLanes kEveryLanes[] = {platform::KeyedLanes::k4, platform::KeyedLanes::k8,
                                                platform::KeyedLanes::k16};

// The alphas the blender is held to exactly; the others follow the same code.
constexpr int kExactAlphas[] = {0, 1, 100, 128, 160, 255};

// For 565, the values 0x80, 0x40 and 0x20 keep their top 5, 6 and 5 bits: 16, 16 and 4. For 555
// each keeps 5 bits: 16, 8 and 4. Other 16-bit masks still pack by their masks, here 4 bits each
// for 0x0842, but get format 16. An 8-bit format gets 0 and is not Available.
TEST(ExtBltsTest, PixelFormatAndPacking) {
  struct Case {
    const char* name;
    platform::PixelFormat format;
    int expectedFormat;
    Pixel white, mixed;  // packed (255,255,255) and (0x80,0x40,0x20)
  };
  const Case cases[] = {
      {"32", {32, 0xFF0000, 0xFF00, 0xFF}, 32, 0xFFFFFF, 0x804020},
      {"24", {24, 0xFF0000, 0xFF00, 0xFF}, 24, 0xFFFFFF, 0x804020},
      {"565", {16, 0xF800, 0x07E0, 0x001F}, 565, 0xFFFF, (16u << 11) | (16u << 5) | 4u},
      {"555", {16, 0x7C00, 0x03E0, 0x001F}, 555, 0x7FFF, (16u << 10) | (8u << 5) | 4u},
      {"other 16", {16, 0x0F00, 0x00F0, 0x000F}, 16, 0x0FFF, 0x0842},
      {"8 bits", {8, 0, 0, 0}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ExtBlts blender(c.format);
    EXPECT_EQ(blender.Format(), c.expectedFormat);
    EXPECT_EQ(blender.Available(), c.expectedFormat != 0);
    EXPECT_EQ(blender.PackColour(255, 255, 255), c.white);
    EXPECT_EQ(blender.PackColour(0x80, 0x40, 0x20), c.mixed);
  }
  // A blender built from a surface takes the 32-bit format.
  EXPECT_EQ(ExtBlts(Surface(1, 1)).Format(), ExtBlts::kFormat32);
}

TEST(ExtBltsTest, AlphaBltPixelTable) {
  struct Case {
    const char* name;
    Pixel source, destination;
    int alpha;
    Pixel expected;
  };
  // At alpha 255 a rising channel moves 255 × 255 / 256 = 254 steps, so white over black gives
  // 0xFE, while a falling channel rounds down far enough to reach the source. Alpha is clamped to
  // 0 to 255, and a source whose only set byte is the unused one counts as the key.
  const Case cases[] = {
      {"alpha 0 keeps the destination", 0xFFFFFF, 0x123456, 0, 0x123456},
      {"alpha 255 stops one short of a rising channel", 0xFFFFFF, 0x000000, 255, 0xFEFEFE},
      {"alpha 255 reaches a falling channel", 0x000010, 0xFFFFFF, 255, 0x000010},
      {"alpha above 255 counts as 255", 0xFFFFFF, 0x000000, 300, 0xFEFEFE},
      {"negative alpha counts as 0", 0xFFFFFF, 0x123456, -5, 0x123456},
      {"falling channels round down", 0x000010, 0xFFFFFF, 128, 0x7F7F87},
      {"mixed channels", 0x804020, 0x102030, 100, 0x3B2C29},
      {"black source is skipped", 0x000000, 0x123456, 255, 0x123456},
      {"the unused byte does not make a colour", 0xFF000000, 0x123456, 255, 0x123456},
  };
  ExtBlts blender(Surface(1, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Surface source = Filled(1, 1, c.source);
    Surface destination = Filled(1, 1, c.destination);
    // AlphaBlt returns 0 when it draws.
    EXPECT_EQ(blender.AlphaBlt(0, 0, destination, source, source.Bounds(), c.alpha), 0);
    EXPECT_EQ(destination.GetPixel(0, 0), c.expected);
  }
}

TEST(ExtBltsTest, AlphaBltMatchesTheChannelRuleForEveryAlpha) {
  const Pixel pairs[][2] = {{0xFF00FF, 0x00FF00}, {0x010203, 0xFEFDFC}, {0x7F807F, 0x807F80},
                            {0xFFFFFF, 0x000000}, {0x000001, 0xFFFFFF}, {0x3C5A96, 0xC8641E}};
  ExtBlts blender(Surface(1, 1));
  for (int alpha = 0; alpha <= 255; ++alpha) {
    // The surfaces are made again for each alpha because the blend writes into destination.
    Surface source(6, 1);
    Surface destination(6, 1);
    for (int i = 0; i < 6; ++i) {
      source.SetPixel(i, 0, pairs[i][0]);
      destination.SetPixel(i, 0, pairs[i][1]);
    }
    blender.AlphaBlt(0, 0, destination, source, source.Bounds(), alpha);
    for (int i = 0; i < 6; ++i)
      ASSERT_EQ(destination.GetPixel(i, 0), ReferenceAlpha(pairs[i][0], pairs[i][1], alpha))
          << "alpha " << alpha << " pair " << i;
  }
}

// Every pair of source and destination channel values, in each of the three
// channels: source values run along x and destination values along y in red,
// the other way round in green, and mirrored in blue, so no source pixel is
// the key. The unused bytes are set, as a decoder may leave them.
TEST(ExtBltsTest, BlendsAreExactForEveryChannelPair) {
  // The references drop the top bytes, set here to 0xA5 and 0x5A, so any output pixel with a
  // nonzero top byte counts as a mismatch. Blue is 255 minus red in each surface, so no source
  // pixel has all three colour bytes zero.
  Surface source(256, 256);
  Surface start(256, 256);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const Pixel u = static_cast<Pixel>(x);
      const Pixel v = static_cast<Pixel>(y);
      source.SetPixel(x, y, 0xA5000000u | u << 16 | v << 8 | (255 - u));
      start.SetPixel(x, y, 0x5A000000u | v << 16 | u << 8 | (255 - v));
    }
  // The number of pixels that differ from reference(s, d) after blend ran.
  const auto mismatches = [&](auto blend, auto reference) {
    Surface destination = start;
    blend(destination);
    int count = 0;
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x)
        count +=
            destination.GetPixel(x, y) != reference(source.GetPixel(x, y), start.GetPixel(x, y));
    return count;
  };
  for (const platform::KeyedLanes lanes : kEveryLanes) {
    // Lane widths above what the processor has are skipped rather than failed.
    if (lanes > platform::WidestKeyedLanes()) continue;
    SCOPED_TRACE(::testing::Message() << static_cast<int>(lanes) << " lanes");
    // The blender is built from source with a fixed lane width, so the code checked is that
    // width's code.
    ExtBlts blender(source, lanes);
    for (const int alpha : kExactAlphas)
      EXPECT_EQ(
          mismatches(
              [&](Surface& to) { blender.AlphaBlt(0, 0, to, source, source.Bounds(), alpha); },
              [alpha](Pixel s, Pixel d) { return ReferenceAlpha(s, d, alpha); }),
          0)
          << "alpha " << alpha;
    EXPECT_EQ(mismatches([&](Surface& to) { blender.HalfBlend(0, 0, to, source, source.Bounds()); },
                         ReferenceHalf),
              0);
  }
}

// Rectangles of every width up to a few dozen, at odd places in both
// surfaces, over sprite-like runs of key and colour: each pixel inside is
// blended or kept by itself, and nothing outside is touched.
TEST(ExtBltsTest, BlendsTreatEveryPixelOfEveryWidthAlike) {
  // A fixed seed, so every run sees the same pictures.
  std::mt19937 random(7);
  const auto randomPicture = [&random](int w, int h) {
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Pixel colour = random();
        // A third of the pixels are the key, some of them with the unused byte set.
        s.SetPixel(x, y, random() % 3 == 0 ? colour & 0xFF000000u : colour);
      }
    return s;
  };
  const Surface source = randomPicture(48, 3);
  const Surface start = randomPicture(52, 5);
  for (const platform::KeyedLanes lanes : kEveryLanes) {
    if (lanes > platform::WidestKeyedLanes()) continue;
    ExtBlts blender(source, lanes);
    for (int width = 1; width <= 40; ++width)
      for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(lanes) << " lanes, width " << width
                                          << (mode == 0 ? " half" : " alpha"));
        // Two source rows, starting width % 5 columns in. x = 11 - width % 7 lies between 5 and
        // 11, so for widths up to 40 the rectangle ends by column 46 of the 52-wide destination
        // and by column 44 of the 48-wide source; rows 2 and 3 of the destination's 5 are written.
        const Rect from{width % 5, 1, width % 5 + width, 3};
        const int x = 11 - width % 7;
        Surface destination = start;
        if (mode == 0)
          blender.HalfBlend(x, 2, destination, source, from);
        else
          blender.AlphaBlt(x, 2, destination, source, from, 100);
        for (int ty = 0; ty < start.Height(); ++ty)
          for (int tx = 0; tx < start.Width(); ++tx) {
            const Pixel d = start.GetPixel(tx, ty);
            Pixel expected = d;
            // Pixels outside the rectangle must keep start's value; inside it, only non-key source
            // pixels change.
            if (tx >= x && tx < x + width && ty >= 2 && ty < 4) {
              const Pixel s = source.GetPixel(from.left + tx - x, from.top + ty - 2);
              if ((s & 0xFFFFFFu) != 0)
                expected = mode == 0 ? ReferenceHalf(s, d) : ReferenceAlpha(s, d, 100);
            }
            ASSERT_EQ(destination.GetPixel(tx, ty), expected) << "at " << tx << "," << ty;
          }
      }
  }
}

TEST(ExtBltsTest, HalfBlendPixelTable) {
  struct Case {
    const char* name;
    Pixel source, destination, expected;
  };
  const Case cases[] = {
      {"white over black", 0xFFFFFF, 0x000000, 0x7F7F7F},
      {"lowest bits are lost", 0x010101, 0x010101, 0x000000},
      {"even channels", 0x808080, 0x404040, 0x606060},
      {"channels stay apart", 0xFF0001, 0x01FF00, 0x7F7F00},
      {"black source is skipped", 0x000000, 0x123456, 0x123456},
  };
  ExtBlts blender(Surface(1, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Surface source = Filled(1, 1, c.source);
    Surface destination = Filled(1, 1, c.destination);
    EXPECT_EQ(blender.HalfBlend(0, 0, destination, source, source.Bounds()), 0);
    EXPECT_EQ(destination.GetPixel(0, 0), c.expected);
  }
}

// Source is 4 by 2 and all white but for the key at (2, 1). A rectangle that does not fit is
// refused whole rather than clipped: at x = 5 the first of its two columns would fit the 6-wide
// destination, yet nothing changes.
TEST(ExtBltsTest, BlendsPlaceTheSourceRectangleAndRefuseWhatCannotBeLocked) {
  Surface source(4, 2);
  source.Clear(0xFFFFFF);
  source.SetPixel(2, 1, 0);  // a key pixel inside the rectangle
  struct Case {
    const char* name;
    int x, y;
    Rect sourceRect;
    bool draws;
  };
  const Case cases[] = {
      {"inside", 1, 1, {1, 0, 3, 2}, true},
      {"destination past the right", 5, 0, {0, 0, 2, 2}, false},
      {"destination above", 0, -1, {0, 0, 2, 2}, false},
      {"source past its surface", 0, 0, {3, 0, 5, 2}, false},
      {"empty source rectangle", 0, 0, {2, 0, 2, 2}, false},
  };
  ExtBlts blender(Surface(1, 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int mode = 0; mode < 2; ++mode) {
      Surface destination = Filled(6, 3, 0x000000);
      if (mode == 0)
        blender.HalfBlend(c.x, c.y, destination, source, c.sourceRect);
      else
        blender.AlphaBlt(c.x, c.y, destination, source, c.sourceRect, 255);
      int changed = 0;
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x) changed += destination.GetPixel(x, y) != 0;
      if (!c.draws) {
        EXPECT_EQ(changed, 0);
        continue;
      }
      // Source (1..2, 0..1) lands at (1..2, 1..2); source pixel (2, 1) is the key.
      EXPECT_EQ(changed, 3);
      EXPECT_NE(destination.GetPixel(1, 1), 0u);
      EXPECT_NE(destination.GetPixel(2, 1), 0u);
      EXPECT_NE(destination.GetPixel(1, 2), 0u);
      EXPECT_EQ(destination.GetPixel(2, 2), 0u);
    }
  }
}

// A 16-bit blender leaves the destination untouched in both blends and in TintCorner, though
// TintCorner still returns 0.
TEST(ExtBltsTest, BlendsDrawNothingOutsideThe32BitFormat) {
  const Surface source = Filled(2, 2, 0xFFFFFF);
  Surface destination = Filled(2, 2, 0x123456);
  ExtBlts blender(platform::PixelFormat{16, 0xF800, 0x07E0, 0x001F});
  blender.AlphaBlt(0, 0, destination, source, source.Bounds(), 200);
  blender.HalfBlend(0, 0, destination, source, source.Bounds());
  EXPECT_EQ(blender.TintCorner(destination, 1, 50, 0xAA0000), 0);
  EXPECT_EQ(destination.GetPixel(1, 1), 0x123456u);
}

// The top byte 0xFF is dropped. (2, 0) lies outside the 2 by 2 surface and gives back the previous
// sample, 0x123456, while (0, 0), never set, reads 0.
TEST(ExtBltsTest, ReadPixelGivesTheColourBytesAndKeepsTheLastSample) {
  Surface surface(2, 2);
  surface.SetPixel(1, 1, 0xFF123456);
  ExtBlts blender(surface);
  EXPECT_EQ(blender.ReadPixel(1, 1, surface), 0x123456u);
  EXPECT_EQ(blender.ReadPixel(2, 0, surface), 0x123456u);  // cannot be locked
  EXPECT_EQ(blender.ReadPixel(0, 0, surface), 0u);
}

// screen_ is declared before blender_, which is built from it.
class TintCornerTest : public ::testing::Test {
 protected:
  static constexpr Pixel kGround = 0x204060;
  static constexpr Pixel kTint = 0xAA0000;
  Surface screen_ = Filled(640, 480, kGround);
  ExtBlts blender_{screen_};

  // The pixel at row i, column j of a corner's square.
  Pixel At(int corner, int i, int j) const {
    // Corners are numbered from 1, so corner 1 reads kTintCorners[0].
    const platform::Point at = ExtBlts::kTintCorners[corner - 1];
    return screen_.GetPixel(at.x + j, at.y + i);
  }
  static Pixel Tinted(int alpha) { return ReferenceAlpha(kTint, kGround, alpha); }
};

TEST_F(TintCornerTest, LevelBelowOneChangesNothing) {
  const Surface before = screen_;
  // Level 0 returns -1, and every pixel of the screen stays as it was.
  EXPECT_EQ(blender_.TintCorner(screen_, 1, 0, kTint), -1);
  EXPECT_EQ(std::vector<Pixel>(screen_.Pixels(), screen_.Pixels() + 640 * 480),
            std::vector<Pixel>(before.Pixels(), before.Pixels() + 640 * 480));
}

TEST_F(TintCornerTest, TrianglesAndAlphas) {
  struct Case {
    int corner, level, i, j;
    int alpha;  // -1: untouched
  };
  // The expected alphas fit a distance of 120 - (i + j) for corner 1, j - i for corner 2, i - j
  // for corner 3 and i + j - 120 for corner 4. The distance is multiplied by level × 0.02125 and
  // rounded down, and where it is 0 or less the pixel is untouched.
  const Case cases[] = {
      {1, 100, 0, 0, 255},    // the corner itself is fully tinted at level 100
      {1, 100, 60, 60, -1},   // i + j = 120 lies on the edge of the triangle
      {1, 100, 60, 59, 2},    // (120 - 119) * 2.125
      {1, 50, 0, 0, 127},     // 120 * 1.0625 = 127.5
      {1, 1, 0, 0, 2},        // 120 * 0.02125 = 2.55
      {2, 100, 0, 119, 252},  // (119 - 0) * 2.125 = 252.875
      {2, 100, 5, 5, -1},    {2, 100, 6, 5, -1},      {3, 100, 119, 0, 252},
      {3, 100, 0, 1, -1},    {4, 100, 119, 119, 250},  // (238 - 120) * 2.125 = 250.75
      {4, 100, 60, 60, -1},  {4, 100, 61, 60, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "corner " << c.corner << " level " << c.level << " at " << c.i << "," << c.j);
    screen_.Clear(kGround);
    EXPECT_EQ(blender_.TintCorner(screen_, c.corner, c.level, kTint), 0);
    EXPECT_EQ(At(c.corner, c.i, c.j), c.alpha < 0 ? kGround : Tinted(c.alpha));
  }
}

// Level 150 gives the same screen as level 100. Corner 2's square covers x 509 to 628 and y 8 to
// 127, and nothing outside it changes.
TEST_F(TintCornerTest, LevelAboveHundredTintsAsHundredAndStaysInItsSquare) {
  Surface hundred = Filled(640, 480, kGround);
  blender_.TintCorner(hundred, 2, 100, kTint);
  blender_.TintCorner(screen_, 2, 150, kTint);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      ASSERT_EQ(screen_.GetPixel(x, y), hundred.GetPixel(x, y)) << x << "," << y;
      const bool inSquare = x >= 509 && x < 629 && y >= 8 && y < 128;
      if (!inSquare) {
        ASSERT_EQ(screen_.GetPixel(x, y), kGround) << x << "," << y;
      }
    }
}

// The call still returns 0, yet pixel (9, 8) of the 100 by 100 surface keeps the ground colour.
TEST_F(TintCornerTest, ASurfaceTooSmallForTheSquareIsLeftAlone) {
  Surface small = Filled(100, 100, kGround);
  EXPECT_EQ(blender_.TintCorner(small, 1, 100, kTint), 0);
  EXPECT_EQ(small.GetPixel(9, 8), kGround);
}

}  // namespace
}  // namespace graphics
