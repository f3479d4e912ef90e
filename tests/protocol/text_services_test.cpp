/*
 * Unit tests for the text helpers and the map-distance predicates, each run as a table of inputs
 * with expected results. TokenReader, Capitalize, IsDottedAddress and the stored-literal round
 * trip are checked on their own. MakeDrunkText draws from a platform::RandomSource, so
 * ScriptedRandom supplies fixed draws and records every bound asked for. This lets a test pin both
 * the text produced and the exact order and number of draws. The MapDistance tests check each
 * range at the edges of its limits, and then scan a whole grid to show that no range holds past
 * its stated reach.
 */
#include "protocol/text_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>

#include "protocol/map_distance.h"
#include "protocol/token_reader.h"

namespace protocol {
namespace {

// Answers draws from a script and records the bounds asked for.
class ScriptedRandom final : public platform::RandomSource {
 public:
  // Answers are consumed front to back. Once the script runs out, a negative otherwise (the
  // default) answers bound - 1, the highest legal draw, and the cutting test relies on
  // MakeDrunkText treating that as unlucky everywhere.
  explicit ScriptedRandom(std::deque<int> answers, int otherwise = -1)
      : answers_(std::move(answers)), otherwise_(otherwise) {}
  int Next(int bound) override {
    // The bound is recorded before answering, so bounds lists every draw, including those made
    // after the script is spent; answers are never checked against the bound.
    bounds.push_back(bound);
    if (answers_.empty()) return otherwise_ < 0 ? bound - 1 : otherwise_;
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  std::vector<int> bounds;

 private:
  std::deque<int> answers_;
  int otherwise_;
};

TEST(TokenReaderTest, CutsAtTheDelimiterAndReadsTheRest) {
  TokenReader reader;
  reader.BeginRead(
      "ab\xFF"
      "cd",
      TokenReader::kFieldDelimiter);
  EXPECT_EQ(reader.ReadToken(), "ab");
  EXPECT_EQ(reader.ReadToken(), "cd");
  // Reading past the end gives empty strings rather than failing, and ReadRest then gives nothing
  // either.
  EXPECT_EQ(reader.ReadToken(), "");
  EXPECT_EQ(reader.ReadRest(), "");

  reader.BeginRead(
      "ab\xFF"
      "cd\xFF"
      "ef",
      TokenReader::kFieldDelimiter);
  EXPECT_EQ(reader.ReadToken(), "ab");
  // ReadRest returns everything after the consumed token with its delimiters kept, and leaves the
  // reader at its end.
  EXPECT_EQ(reader.ReadRest(),
            "cd\xFF"
            "ef");
  EXPECT_TRUE(reader.AtEnd());

  // Empty tokens between delimiters, a trailing delimiter, another delimiter.
  reader.BeginRead("a::b:", ':');
  EXPECT_EQ(reader.ReadToken(), "a");
  EXPECT_EQ(reader.ReadToken(), "");
  EXPECT_EQ(reader.ReadToken(), "b");
  // The trailing delimiter is consumed along with b, so "a::b:" yields a, an empty token and b,
  // with no extra empty token before the end.
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.ReadToken(), "");

  reader.BeginRead("", ':');
  // Empty input behaves like a reader already at its end, however often it is read.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(reader.ReadToken(), "");
  EXPECT_EQ(reader.ReadRest(), "");
}

TEST(TextServicesTest, CapitalizeTouchesOnlyALeadingLowerCaseLetter) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"", ""},           {"h", "h"},       {"hello", "Hello"},
               {"Hello", "Hello"}, {"1abc", "1abc"}, {"\xE9t\xE9", "\xE9t\xE9"},
               {"zz", "Zz"}};
  // A one-letter string stays as it is, while two letters ("zz") are enough. Digits and bytes
  // above 127 in front are left alone.
  for (const auto& c : cases) EXPECT_EQ(TextServices::Capitalize(c.in), c.out) << c.in;
}

TEST(TextServicesTest, DottedAddressNeedsThreeDotsAndShortDigitGroups) {
  const struct {
    const char* text;
    bool dotted;
  } cases[] = {
      {"10.0.0.1", true},   {"255.255.255.255", true}, {"1..2.3", true},    {"...", true},
      {"10.0.0", false},    {"10.0.0.1234", false},    {"a.b.c.d", false},  {"", false},
      {"1.2.3.4.5", false}, {"example.org", false},    {"1.2.3.4 ", false}, {"0001.2.3.4", false},
  };
  // Exactly three dots are needed, and each group holds at most three digits and may be empty
  // ("..." passes). Letters, a trailing space or a four-digit group ("0001") fail, and no case
  // checks the value of a group.
  for (const auto& c : cases) EXPECT_EQ(TextServices::IsDottedAddress(c.text), c.dotted) << c.text;
}

TEST(TextServicesTest, StoredLiteralsComeBackAsText) {
  static constexpr auto kStored = TextServices::StoredLiteral("minutes \x80!");
  // The literal is built at compile time in a stored form that differs from the text, and
  // UnscrambleString recovers the text byte for byte.
  EXPECT_NE(std::string_view(kStored.data(), kStored.size()), "minutes \x80!");
  EXPECT_EQ(TextServices::UnscrambleString(kStored), "minutes \x80!");
  // An empty view comes back as an empty string.
  EXPECT_EQ(TextServices::UnscrambleString(std::string_view()), "");
}

TEST(TextServicesTest, DrunkTextFollowsTheDraws) {
  const struct {
    const char* in;
    std::deque<int> draws;
    const char* out;
    std::vector<int> bounds;
  } cases[] = {
      // a stretched with j (the j is visited and not doubled), b doubled once,
      // then the a starred.
      {"ab", {0, 9, 0, 9, 0}, "*jbb", {10, 10, 10, 10, 24}},
      // o stretched with w, i with u (whose own stretch is not drawn lucky), a
      // blank is never doubled, the o starred, a hiccup after the blank.
      {"o i", {5, 9, 3, 7, 1, 2, 23, 2}, "*w *hic* iu", {10, 10, 10, 10, 24, 24, 24, 10}},
      // A vowel followed by one of its own group is not stretched and draws nothing.
      {"ea", {9, 23, 23}, "ea", {10, 24, 24}},
      // Upper-case I is not stretched but may be doubled, and starred.
      {"I", {9, 0}, "*", {10, 24}},
      {"I", {0, 9, 0, 23}, "*I", {10, 10, 24, 24}},
      {"", {}, "", {}},
  };
  // The expected bounds also pin the order and count of draws, so a change that draws once more or
  // once less fails even when the text matches.
  for (const auto& c : cases) {
    ScriptedRandom random(c.draws);
    EXPECT_EQ(TextServices::MakeDrunkText(c.in, random), c.out) << c.in;
    EXPECT_EQ(random.bounds, c.bounds) << c.in;
  }
}

TEST(TextServicesTest, DrunkTextIsCutTo128WithTwoDots) {
  // Unlucky draws everywhere: nothing changes, so the length alone decides.
  const std::string exact(127, 'b');
  ScriptedRandom never({});
  // A line of 127 characters is left whole.
  EXPECT_EQ(TextServices::MakeDrunkText(exact, never), exact);
  const std::string longer(128, 'b');
  // At 128 characters the line is cut to 126 and two dots are added, so the result is exactly
  // kDrunkTextMax (128) long.
  EXPECT_EQ(TextServices::MakeDrunkText(longer, never), std::string(126, 'b') + "..");

  platform::SeededRandom seeded(103);
  for (int round = 0; round < 200; ++round) {
    // Lines run up to 89 + 11 + 6 = 106 characters, so stretching and doubling can push them past
    // the limit.
    const std::string line =
        std::string(round % 90, 'a') + " hello you " + std::string(round % 7, 'o');
    const std::string drunk = TextServices::MakeDrunkText(line, seeded);
    EXPECT_LE(drunk.size(), TextServices::kDrunkTextMax);
    if (drunk.size() == TextServices::kDrunkTextMax) {
      // Whenever the limit is reached, the cut must have happened, so the last two characters are
      // the dots.
      EXPECT_EQ(drunk.substr(126), "..");
    }
  }
}

TEST(MapDistanceTest, RangesReachFurtherToTheLowerRight) {
  using Test = bool (*)(int, int, int, int);
  const struct {
    const char* name;
    Test test;
    int x1, y1, x2, y2;
    bool expected;
  } cases[] = {
      {"two: distance 2", MapDistance::IsWithinTwo, 5, 5, 6, 6, true},
      {"two: distance 3", MapDistance::IsWithinTwo, 5, 5, 8, 5, false},
      {"fourteen: 14", MapDistance::IsWithinFourteen, 0, 0, 7, 7, true},
      {"fourteen: 15", MapDistance::IsWithinFourteen, 10, 10, 0, 5, false},
      {"A lower right 14", MapDistance::IsInRangeA, 0, 0, 7, 7, true},
      {"A lower right 15", MapDistance::IsInRangeA, 0, 0, 7, 8, false},
      {"A elsewhere 12", MapDistance::IsInRangeA, 10, 10, 4, 4, true},
      {"A elsewhere 13", MapDistance::IsInRangeA, 10, 10, 4, 3, false},
      {"A straight right is not lower right", MapDistance::IsInRangeA, 0, 0, 13, 0, false},
      {"B lower right 40", MapDistance::IsInRangeB, 20, 20, 40, 40, true},
      {"B lower right 41", MapDistance::IsInRangeB, 20, 20, 40, 41, false},
      {"B dx beyond x1 + 19", MapDistance::IsInRangeB, 0, 20, 20, 21, false},
      {"B dx at x1 + 19", MapDistance::IsInRangeB, 0, 20, 19, 21, true},
      {"B dy beyond y1 + 19", MapDistance::IsInRangeB, 20, 0, 21, 20, false},
      {"B elsewhere 13", MapDistance::IsInRangeB, 20, 20, 7, 20, true},
      {"B elsewhere 14", MapDistance::IsInRangeB, 20, 20, 6, 20, false},
      {"C lower right 24", MapDistance::IsInRangeC, 0, 0, 12, 12, true},
      {"C lower right 25", MapDistance::IsInRangeC, 0, 0, 12, 13, false},
      {"C elsewhere 15", MapDistance::IsInRangeC, 15, 15, 0, 15, true},
      {"C elsewhere 16", MapDistance::IsInRangeC, 16, 16, 0, 16, false},
      {"D lower right 32", MapDistance::IsInRangeD, 0, 0, 16, 16, true},
      {"D lower right 33", MapDistance::IsInRangeD, 0, 0, 16, 17, false},
      {"D elsewhere 15", MapDistance::IsInRangeD, 0, 15, 0, 0, true},
      {"D elsewhere 16", MapDistance::IsInRangeD, 0, 16, 0, 0, false},
      {"far apart, no overflow", MapDistance::IsWithinFourteen, INT32_MIN, 0, INT32_MAX, 0, false},
  };
  // Distances are |dx| + |dy|, and each pair of cases sits just inside and just outside a limit.
  // For example, range A holds from 0,0 to 7,7 (14, lower right) but not to 7,8 (15). A dy of 0
  // does not count as lower right, so 13,0 falls under the limit of 12. The last case needs a
  // difference that does not fit in an int to give false.
  for (const auto& c : cases) EXPECT_EQ(c.test(c.x1, c.y1, c.x2, c.y2), c.expected) << c.name;
}

// Each range is scanned over a 250 by 250 grid from four diagonal start cells. Every cell where
// the range holds must also pass IsInAnyReach, and the largest distance found must stay within the
// stated reach.
TEST(MapDistanceTest, NoRangeHoldsPastItsReach) {
  // The game view visits no cell further for a layer, nor rows further below
  // its cell than the farthest reach, nor cells out of any reach.
  using Test = bool (*)(int, int, int, int);
  const struct {
    const char* name;
    Test test;
    int reach;
    bool ownReach;  // the reach is the range's own, not only a bound
  } ranges[] = {
      {"fourteen", MapDistance::IsWithinFourteen, MapDistance::kFourteenReach, true},
      {"B", MapDistance::IsInRangeB, MapDistance::kReachB, true},
      {"C", MapDistance::IsInRangeC, MapDistance::kReachC, true},
      {"D", MapDistance::IsInRangeD, MapDistance::kReachD, true},
      {"A", MapDistance::IsInRangeA, MapDistance::kFarthestRows, false},
      {"two", MapDistance::IsWithinTwo, MapDistance::kFarthestRows, false},
  };
  for (const auto& range : ranges) {
    int farthest = 0;
    // Starting at 249, the lower-right area is clipped by the grid edge, so the far reach comes
    // from the other starts.
    for (const int first : {0, 30, 125, 249})
      for (int x2 = 0; x2 < 250; ++x2)
        for (int y2 = 0; y2 < 250; ++y2)
          if (range.test(first, first, x2, y2)) {
            farthest = std::max(farthest, std::abs(x2 - first) + std::abs(y2 - first));
            ASSERT_TRUE(MapDistance::IsInAnyReach(first, first, x2, y2))
                << range.name << " holds at " << x2 << "," << y2 << " from " << first;
          }
    // For A and two, kFarthestRows is only an upper bound, since their own limits are smaller.
    EXPECT_LE(farthest, range.reach) << range.name;
    if (range.ownReach) {
      // Equality shows that the reach constant is not looser than the range it describes.
      EXPECT_EQ(farthest, range.reach) << range.name;
    }
  }
}

TEST(MapDistanceTest, AdjacentDirectionPointsFromSecondCellToFirst) {
  const struct {
    int x1, y1, x2, y2;
    int direction;
  } cases[] = {
      {5, 5, 6, 5, 2}, {5, 5, 4, 5, 4}, {5, 5, 5, 6, 3}, {5, 5, 5, 4, 1},
      {5, 5, 5, 5, 0}, {5, 5, 6, 6, 0}, {5, 5, 7, 5, 0}, {0, 0, INT32_MAX, 0, 0},
  };
  // A neighbour to the right gives 2, to the left 4, below 3 and above 1. The same cell, a
  // diagonal, a cell two away, or a gap too wide for an int all give 0.
  for (const auto& c : cases) {
    EXPECT_EQ(MapDistance::GetAdjacentDirection(c.x1, c.y1, c.x2, c.y2), c.direction)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

}  // namespace
}  // namespace protocol
