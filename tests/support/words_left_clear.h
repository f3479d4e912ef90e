#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/geometry.h"
#include "platform/surface.h"
#include "sampledata/graphics_writer.h"

namespace test_support {

// Whether the client's drawing left the words of a sample picture to be
// read: the part `shown` of the picture lies on the screen with its corner
// at `at`, and no pixel the client drew over it (a pixel of the screen that
// differs from the picture) falls on the letters of a word, or nearer to
// them than a blank's width, which would run a text into the word.
inline ::testing::AssertionResult WordsLeftClear(const platform::Surface& screen,
                                                 const platform::Surface& picture,
                                                 const platform::Rect& shown, platform::Point at,
                                                 int file, std::uint32_t resource) {
  const auto& bitmaps = sampledata::SampleBitmaps();
  const auto b = std::find_if(
      bitmaps.begin(), bitmaps.end(),
      [&](const sampledata::SampleBitmap& s) { return s.file == file && s.resource == resource; });
  if (b == bitmaps.end())
    return ::testing::AssertionFailure() << file << ":" << resource << " is no sample bitmap";
  constexpr int kBlankWidth = 4;
  std::string covered;
  for (const sampledata::WrittenLine& line : sampledata::WrittenLines(*b)) {
    const platform::Rect& letters = line.letters;
    const platform::Rect around{std::max(letters.left - kBlankWidth, shown.left),
                                std::max(letters.top - kBlankWidth, shown.top),
                                std::min(letters.right + kBlankWidth, shown.right),
                                std::min(letters.bottom + kBlankWidth, shown.bottom)};
    bool drawnOver = false;
    for (int y = around.top; y < around.bottom && !drawnOver; ++y)
      for (int x = around.left; x < around.right && !drawnOver; ++x) {
        const int sx = at.x + x - shown.left;
        const int sy = at.y + y - shown.top;
        if (sx < 0 || sy < 0 || sx >= screen.Width() || sy >= screen.Height()) continue;
        drawnOver = (screen.GetPixel(sx, sy) & 0xFFFFFF) != (picture.GetPixel(x, y) & 0xFFFFFF);
      }
    if (drawnOver) covered += " \"" + line.text + "\"";
  }
  if (covered.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "drawn over the words of " << file << ":" << resource << ":" << covered;
}

}  // namespace test_support
