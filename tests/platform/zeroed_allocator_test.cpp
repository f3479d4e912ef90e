// Zeroed memory below and above the size at which a block becomes a mapping
// of its own: every element starts at zero, also where a block of the same
// size was written and freed just before, and each block is freed the way it
// was made (the address sanitizer tells a mismatch).
#include "platform/zeroed_allocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

using Pixels = std::vector<std::uint32_t, ZeroedAllocator<std::uint32_t>>;

TEST(ZeroedAllocatorTest, BlocksOfEverySizeStartZeroedAfterOthersWereWrittenAndFreed) {
  constexpr std::size_t kMapped = 128 * 1024 / sizeof(std::uint32_t);
  for (const std::size_t count :
       {std::size_t{16}, kMapped - 1, kMapped, std::size_t{640 * 480 + 1}}) {
    SCOPED_TRACE(count);
    for (int round = 0; round < 2; ++round) {
      Pixels pixels(count);
      EXPECT_TRUE(
          std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p == 0; }));
      std::fill(pixels.begin(), pixels.end(), 0xFFFFFFFFu);
    }
  }
}

TEST(ZeroedAllocatorTest, ACountPastTheAddressSpaceIsRefused) {
  ZeroedAllocator<std::uint32_t> allocator;
  EXPECT_THROW(allocator.allocate(SIZE_MAX / 2), std::bad_alloc);
}

}  // namespace
}  // namespace platform
