#include "graphics/text_reach.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace graphics {
namespace {

// A measure that sums a width per character, as a font without kerning
// does; the tables below give some characters no width at all.
struct SummedWidths {
  std::array<int, 256> widths{};
  int operator()(std::string_view text) const {
    int sum = 0;
    for (const char c : text) sum += widths[static_cast<unsigned char>(c)];
    return sum;
  }
};

// The answer the long way: every piece from the shortest on.
std::size_t LinearFirstWider(std::string_view text, std::size_t from, int width,
                             const SummedWidths& measure) {
  for (std::size_t length = 1; from + length <= text.size(); ++length)
    if (measure(text.substr(from, length)) > width) return length;
  return TextReach::kNever;
}

TEST(TextReachTest, FindsWhatMeasuringEveryPieceFinds) {
  std::mt19937 random(7);
  SummedWidths measure;
  for (int c = 0; c < 256; ++c) measure.widths[c] = 1 + c % 11;
  // Characters without width make plateaus that a guess cannot see.
  measure.widths['.'] = 0;
  measure.widths[0xAD] = 0;
  const std::string alphabet =
      "ab .\xAD"
      "MW\xE9i";
  for (int round = 0; round < 200; ++round) {
    std::string text(1 + random() % 300, 'a');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    if (round % 5 == 0) text.replace(text.size() / 3, text.size() / 3, text.size() / 3, '.');
    TextReach reach(text, [&](std::string_view t) { return measure(t); });
    for (int ask = 0; ask < 20; ++ask) {
      const std::size_t from = random() % (text.size() + 1);
      const int width = static_cast<int>(random() % 120) - 2;
      EXPECT_EQ(reach.FirstWider(from, width), LinearFirstWider(text, from, width, measure))
          << "round " << round << " from " << from << " width " << width;
    }
  }
}

TEST(TextReachTest, AskingAgainFromTheSamePlaceMeasuresLittleAndWidthsAreKept) {
  SummedWidths measure;
  measure.widths.fill(10);
  int calls = 0;
  const std::string text(1000, 'x');
  TextReach reach(text, [&](std::string_view t) {
    ++calls;
    return measure(t);
  });
  EXPECT_EQ(reach.FirstWider(0, 200), 21u);
  const int first = calls;
  EXPECT_EQ(reach.FirstReaching(0, 200), 20u);
  EXPECT_EQ(reach.Width(0, 20), 200);
  EXPECT_LE(calls - first, 1);
  // A later line takes its first guess from the pace of the ones before.
  calls = 0;
  EXPECT_EQ(reach.FirstWider(21, 200), 21u);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(reach.FirstWider(990, 200), TextReach::kNever);
  EXPECT_EQ(reach.FirstWider(1000, 0), TextReach::kNever);
}

TEST(TextReachTest, AMeasureThatShrinksAsTheTextGrowsStillGivesAnAnswer) {
  // Wider for short pieces than for long ones: no order to rely on.
  const std::string text(500, 'x');
  TextReach reach(text, [](std::string_view t) { return 1000 - static_cast<int>(t.size()); });
  const std::size_t length = reach.FirstWider(0, 700);
  ASSERT_NE(length, TextReach::kNever);
  EXPECT_GE(length, 1u);
  EXPECT_LE(length, text.size());
}

}  // namespace
}  // namespace graphics
