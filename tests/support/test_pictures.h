#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

// Pictures of our own drawing for the bitmap and module tests.
namespace testpictures {

using platform::Pixel;
using platform::Surface;

// count distinct colours that a format with the given bits per channel holds
// exactly (each channel a value that survives the round trip through those bits).
inline std::vector<Pixel> Colours(int count, int redBits = 8, int greenBits = 8, int blueBits = 8) {
  auto level = [](unsigned v, int bits) {
    const unsigned max = (1u << bits) - 1;
    return static_cast<Pixel>(((v & max) * 255 + max / 2) / max);
  };
  std::vector<Pixel> colours;
  for (unsigned i = 0; colours.size() < static_cast<std::size_t>(count); ++i) {
    // Spread over the colour cube, so that neighbours differ in every channel.
    const unsigned n = i * 2654435761u;
    const Pixel p =
        level(n >> 24, redBits) << 16 | level(n >> 13, greenBits) << 8 | level(n >> 3, blueBits);
    bool seen = false;
    for (Pixel q : colours) seen = seen || q == p;
    if (!seen) colours.push_back(p);
  }
  return colours;
}

// Bands and speckles in the given colours: even rows hold runs (for run-length
// coding), odd rows change colour at every pixel, and no two rows are alike,
// so that row order, column order and row padding all show.
inline Surface Picture(int width, int height, const std::vector<Pixel>& colours) {
  Surface s(width, height);
  const int n = static_cast<int>(colours.size());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int index = (y % 2 == 0) ? (x / 3 + y) % n : (x * 7 + y * 3) % n;
      s.SetPixel(x, y, colours[index]);
    }
  return s;
}

// The smallest rectangle holding every pixel that differs from background;
// empty when none does.
inline platform::Rect ChangedBox(const Surface& s, Pixel background) {
  platform::Rect box{s.Width(), s.Height(), 0, 0};
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.GetPixel(x, y) != background) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box.IsEmpty() ? platform::Rect{} : box;
}

inline ::testing::AssertionResult SamePixels(const Surface& expected, const Surface& actual) {
  if (expected.Width() != actual.Width() || expected.Height() != actual.Height())
    return ::testing::AssertionFailure()
           << "size " << actual.Width() << "x" << actual.Height() << ", expected "
           << expected.Width() << "x" << expected.Height();
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if ((expected.GetPixel(x, y) & 0xFFFFFF) != (actual.GetPixel(x, y) & 0xFFFFFF))
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " is " << std::hex << actual.GetPixel(x, y)
               << ", expected " << expected.GetPixel(x, y);
  return ::testing::AssertionSuccess();
}

}  // namespace testpictures
