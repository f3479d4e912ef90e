/*
 * Checks the base-253 number code against fixed byte tables and a random round trip. Each digit is
 * stored as its value plus one, least significant first, and byte 254 pads a field out to its
 * width. Encoding grows past the width rather than truncating. Decoding stops at the first pad and
 * reads at most four digits, and the frame-length reader takes at most two. For example, 300 is
 * 1×253 + 47, so it encodes as 48, 2.
 */
#include "protocol/number_code.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "protocol/wire_test_util.h"

namespace protocol {
namespace {

using wiretest::Bytes;
using wiretest::Text;

// One expected encoding: the value, the requested width and the exact bytes produced.
struct EncodeCase {
  std::uint32_t value;
  int width;
  Bytes bytes;
};

TEST(NumberCodeTest, EncodesDigitsLeastSignificantFirstAndPadsToWidth) {
  // 999,999 is 15×64,009 + 157×253 + 143, giving 144, 158, 16. 64,008 and 4,097,152,080 encode as
  // all-253 digits, the top of widths 2 and 4.
  const EncodeCase cases[] = {
      {0, 1, {1}},
      {252, 1, {253}},
      {5, 2, {6, 254}},
      {300, 2, {48, 2}},
      {1000, 2, {242, 4}},
      {999'999, 3, {144, 158, 16}},
      {0, 2, {1, 254}},
      {64'008, 2, {253, 253}},
      {0, 4, {1, 254, 254, 254}},
      {4'097'152'080u, 4, {253, 253, 253, 253}},
      // Never cut: the field grows past its width.
      {253, 1, {1, 2}},
      {64'009, 2, {1, 1, 2}},
      {0xFFFFFFFFu,
       4,
       {1 + 4'294'967'295u % 253, 1 + 4'294'967'295u / 253 % 253, 1 + 4'294'967'295u / 64'009 % 253,
        1 + 4'294'967'295u / 16'194'277 % 253, 1 + 4'294'967'295u / 16'194'277 / 253}},
      // Width 0 still writes one digit.
      {7, 0, {8}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberCode::EncodeNumber(c.value, c.width), Text(c.bytes))
        << c.value << " in width " << c.width;
  }
}

TEST(NumberCodeTest, DecodesFieldsWithPadAndExtraDigits) {
  const struct {
    Bytes bytes;
    std::int32_t value;
  } cases[] = {
      {{}, 0},
      {{1}, 0},
      {{253}, 252},
      {{6, 254}, 5},
      {{48, 2}, 300},
      {{242, 4}, 1000},
      {{144, 158, 16}, 999'999},
      {{254, 5, 5}, 0},
      {{6, 254, 9}, 5},  // nothing after the pad counts
      {{2, 2, 2, 2}, 1 + 253 + 64'009 + 16'194'277},
      {{2, 2, 2, 2, 200}, 1 + 253 + 64'009 + 16'194'277},  // fifth digit ignored
      // The largest width-4 value does not fit a signed 32-bit result and wraps.
      {{253, 253, 253, 253}, static_cast<std::int32_t>(4'097'152'080u)},
      // Bytes the encoder never writes still decode by the digit rule.
      {{0}, -1},
      {{255}, 254},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberCode::DecodeNumber(Text(c.bytes)), c.value)
        << ::testing::PrintToString(c.bytes);
  }
}

// Only the first two bytes count, and a 0 or 254 in either position ends the length, so {6, 0}
// reads 5 and {0, 7} reads 0.
TEST(NumberCodeTest, FrameLengthReadsTwoBytesAndStopsAtPadOrZero) {
  const struct {
    Bytes bytes;
    std::int32_t length;
  } cases[] = {
      {{6, 254}, 5},      {{1, 254}, 0}, {{253, 253}, 64'008},
      {{48, 2, 99}, 300}, {{6, 0}, 5},   {{0, 7}, 0},
      {{254, 7}, 0},      {{6}, 5},      {{}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberCode::DecodeFrameLength(Text(c.bytes)), c.length)
        << ::testing::PrintToString(c.bytes);
  }
}

TEST(NumberCodeTest, EveryValueOfItsWidthComesBack) {
  // A fixed seed keeps the 2,000 random values per width the same on every run.
  std::mt19937 random(253);
  for (int width = 1; width <= 4; ++width) {
    const std::uint32_t max = NumberCode::kMaxOfWidth[width];
    // Edge values: zero, the one-to-two-digit boundary at 252 and 253, and the top of the width.
    std::vector<std::uint32_t> values = {0, 1, 252, 253, max - 1, max};
    for (int i = 0; i < 2000; ++i)
      values.push_back(std::uniform_int_distribution<std::uint32_t>(0, max)(random));
    for (std::uint32_t v : values) {
      // For width 1, 253 is above the maximum of 252 and would need two digits, so it is skipped
      // there.
      if (v > max) continue;
      const std::string code = NumberCode::EncodeNumber(v, width);
      // A value within its width's maximum fills exactly that many bytes, pads included.
      ASSERT_EQ(code.size(), static_cast<std::size_t>(width)) << v;
      EXPECT_EQ(static_cast<std::uint32_t>(NumberCode::DecodeNumber(code)), v) << v;
      for (char ch : code) EXPECT_NE(ch, '\0');
    }
  }
}

}  // namespace
}  // namespace protocol
