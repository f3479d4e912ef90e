#include "platform/keyed_copy.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(KeyedCopyTest, EveryWayTheProcessorHasFollowsThePixelRuleAtEveryWidth) {
  // Widths around the lengths each way takes at once, key pixels in varying
  // places (including some with only the unused byte set), at an odd offset.
  Surface source(41, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 41; ++x) {
      const unsigned n = static_cast<unsigned>(x * 7 + y * 13);
      source.SetPixel(x, y, n % 3 == 0 ? (n % 2 ? 0xFF000000u : 0u) : 0x010203u * (n % 80 + 1));
    }
  for (const KeyedLanes lanes : {KeyedLanes::k4, KeyedLanes::k8, KeyedLanes::k16}) {
    if (lanes > WidestKeyedLanes()) continue;
    for (int width = 1; width <= 40; ++width) {
      Surface target(45, 5);
      target.Clear(0xABCDEF);
      CopyKeyed({source.Row(0) + 1, source.Width(), target.Row(1) + 3, target.Width(), width, 3},
                lanes);
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 45; ++x) {
          const bool inside = x >= 3 && x < 3 + width && y >= 1 && y < 4;
          const Pixel from = inside ? source.GetPixel(x - 3 + 1, y - 1) : 0;
          const Pixel expected = inside && (from & 0xFFFFFF) != 0 ? from : 0xABCDEF;
          ASSERT_EQ(target.GetPixel(x, y), expected)
              << static_cast<int>(lanes) << " lanes, width " << width << " at " << x << "," << y;
        }
    }
  }
}

}  // namespace
}  // namespace platform
