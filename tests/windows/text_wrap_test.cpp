#include "windows/text_wrap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/fonts.h"
#include "platform/surface.h"
#include "support/proportional_width.h"

namespace windows {
namespace {

// The wraps as the windows did them before, measuring every candidate piece
// and the whole rest of the text for every line: the reference that the
// wraps must still match, line for line.
std::size_t ReferenceFirstLineLength(std::string_view text, int limit,
                                     const TextWrap::Measure& measure) {
  std::size_t fitting = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    if (text[i - 1] != ' ' && i != text.size()) continue;
    if (measure(text.substr(0, i)) >= limit) break;
    fitting = i;
  }
  if (fitting > 0) return fitting;
  std::size_t chars = 1;
  while (chars < text.size() && measure(text.substr(0, chars + 1)) < limit) ++chars;
  return chars;
}

std::vector<std::string> ReferenceLines(std::string_view text, int limit,
                                        const TextWrap::Measure& measure, std::size_t maxLines) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < maxLines) {
    if (measure(text) <= limit) {
      lines.emplace_back(text);
      break;
    }
    const std::size_t length = ReferenceFirstLineLength(text, limit, measure);
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

std::size_t ReferenceCutAtBlank(std::string_view text, std::size_t from, std::size_t measuredFrom,
                                int limit, const TextWrap::Measure& measure) {
  std::size_t reached = text.size();
  for (std::size_t i = from + 1; i <= text.size(); ++i)
    if (measure(text.substr(measuredFrom, i - measuredFrom)) >= limit) {
      reached = i;
      break;
    }
  if (reached == text.size()) return reached;
  for (std::size_t j = reached; j > from; --j)
    if (text[j - 1] == ' ') return j;
  return reached - 1 > from ? reached - 1 : from + 1;
}

TextWrap::TwoLines ReferenceSplitInTwo(std::string_view text, int limit,
                                       const TextWrap::Measure& measure) {
  TextWrap::TwoLines result;
  if (measure(text) <= limit) {
    result.first = text;
    return result;
  }
  const std::size_t first = ReferenceCutAtBlank(text, 0, 0, limit, measure);
  result.first = text.substr(0, first);
  result.wrapped = first < text.size();
  if (!result.wrapped) return result;
  const std::size_t second = ReferenceCutAtBlank(text, first, first - 1, limit, measure);
  result.second = text.substr(first, second - first);
  return result;
}

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Texts of every shape a server or a window sends: no blank at all, words
// longer than a line, blanks leading, trailing and doubled, line-break
// bytes (ordinary characters to the wrap), Windows-1252 letters above 127,
// the soft hyphen (no width in the fonts) and a NUL byte.
std::vector<std::string> Texts() {
  return {
      "",
      "short",
      "aaaa bbbb cccc",
      "The tide comes in at noon and leaves the harbour dry by evening, so the "
      "ferry waits at the far pier until the water is back.",
      std::string(300, 'x'),
      "a " + std::string(120, 'w') + " b c " + std::string(45, 'm') + " end",
      "     leading blanks before a few words that go on past one line",
      "trailing blanks after a few words that go on past one line         ",
      std::string(150, ' '),
      "double  blanks  between  every  word  of  a  line  that  wraps  twice  over",
      "line\r\nbreaks\r\nstay\nordinary characters in a text that wraps\r\n",
      "Caf\xE9 \xFC"
      "ber Stra\xDF"
      "e \x80 100 \x85 \x93quoted\x94 \xC0\xC9\xD6\xDC \xFF\xFE\x81 "
      "\x8D\x8F\x90\x9D more text to wrap",
      Repeated("soft\xAD", 40) + Repeated("\xAD", 200) + " tail",
      std::string("before a NUL\0after it a long run of words", 42) + std::string(80, 'n'),
      Repeated("Words of a longer page, as a dialog page goes on. ", 40),
  };
}

void ExpectSameAsReference(const TextWrap::Measure& measure, const char* what) {
  for (const std::string& text : Texts()) {
    for (const int limit : {0, 5, 30, 200, 210, 250, 254}) {
      for (const std::size_t maxLines : {std::size_t{6}, SIZE_MAX})
        EXPECT_EQ(TextWrap::Lines(text, limit, measure, maxLines),
                  ReferenceLines(text, limit, measure, maxLines))
            << what << " limit " << limit << " max " << maxLines << " text " << text;
      const TextWrap::TwoLines two = TextWrap::SplitInTwo(text, limit, measure);
      const TextWrap::TwoLines expected = ReferenceSplitInTwo(text, limit, measure);
      EXPECT_EQ(two.first, expected.first) << what << " limit " << limit << " text " << text;
      EXPECT_EQ(two.second, expected.second) << what << " limit " << limit << " text " << text;
      EXPECT_EQ(two.wrapped, expected.wrapped) << what << " limit " << limit << " text " << text;
    }
  }
}

TEST(TextWrapTest, TheLinesAreThoseOfMeasuringEveryPiece) {
  ExpectSameAsReference([](std::string_view t) { return 10 * static_cast<int>(t.size()); },
                        "fixed");
  ExpectSameAsReference(test_support::ProportionalWidth, "proportional");
}

// The fonts the client draws with: the window face at 8 points and the
// popups' at 10, with their kerning and the glyphs' overhangs.
TEST(TextWrapTest, TheLinesAreThoseOfMeasuringEveryPieceWithTheClientsFonts) {
  platform::Surface screen(640, 480);
  graphics::Fonts fonts(true, screen);
  ASSERT_TRUE(fonts.BeginText(false));
  fonts.SetFace(1);
  for (const std::int16_t size : {8, 10}) {
    fonts.SetSize(size);
    ASSERT_GT(fonts.TextWidth("harbour"), 0);
    ExpectSameAsReference([&fonts](std::string_view t) { return fonts.TextWidth(t); },
                          size == 8 ? "8 points" : "10 points");
  }
  fonts.EndText();
}

// What a long server text costs: the pieces measured add up to a few times
// the text, where measuring the whole rest for every line made it grow with
// the square of the text.
TEST(TextWrapTest, ALongTextIsMeasuredInPiecesAboutAsLongAsItsLines) {
  const std::string noBlank(64000, 'x');
  const std::string words = Repeated("harbour ferry pier tide ", 64000 / 24);
  for (const std::string* text : {&noBlank, &words}) {
    std::size_t measured = 0;
    const TextWrap::Measure measure = [&measured](std::string_view t) {
      measured += t.size();
      return 6 * static_cast<int>(t.size());
    };
    const std::vector<std::string> lines = TextWrap::Lines(*text, 200, measure);
    EXPECT_GT(lines.size(), 1000u);
    EXPECT_LE(measured, 8 * text->size()) << lines.size() << " lines";

    measured = 0;
    EXPECT_TRUE(TextWrap::SplitInTwo(*text, 250, measure).wrapped);
    EXPECT_LE(measured, 2000u);
  }
}

}  // namespace
}  // namespace windows
