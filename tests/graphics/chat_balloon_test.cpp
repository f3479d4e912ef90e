// How a balloon lays out its text, measured with a fixed-width measurer, and
// the one name tag of the graphics controller.
#include "graphics/chat_balloon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/gfx_controller.h"
#include "platform/setting_lines.h"
#include "support/graphics_stack.h"
#include "support/proportional_width.h"
#include "support/temp_folder.h"

namespace graphics {
namespace {

// Every character 6 px wide, every text 13 px high.
platform::Size FixedWidth(std::string_view text) {
  // A text's width is six times its byte count: "hello there" is 11 characters and 66 px, the
  // widest value of the first case.
  return {6 * static_cast<int>(text.size()), 13};
}

TEST(BalloonLayoutTest, WrapsAtBlanksAndCutsLongWords) {
  struct Case {
    const char* name;
    std::string speaker;
    std::string message;
    bool showName;
    std::vector<std::string> lines;
    int widest;
    int height;
  };
  const std::string longWord(60, 'w');
  // Height grows by 14 per line, and a shown name takes a line of its own: "hi" under a name is 28
  // high and an empty message under a name is 14. Widest then covers the name too, so 13
  // characters of "Harbourmaster" give 78 and "Brom" gives 24. In the last case 200 characters
  // would need eight lines of 26; only six are kept and the other 44 characters are dropped.
  const Case cases[] = {
      {"one short line", "Aria", "  hello there  ", false, {"hello there"}, 66, 14},
      // A line ends at the first blank past 100 px (17 characters).
      {"breaks after a blank", "", "the quick brown fox jumps over the lazy dog", false,
       {"the quick brown fox", "jumps over the lazy", "dog"}, 114, 42},
      // 26 characters are just over 150 px: each line but the last ends "-".
      {"one long word", "", longWord, false,
       {std::string(26, 'w') + "-", std::string(26, 'w') + "-", std::string(8, 'w')}, 162, 42},
      {"the name counts when shown", "Harbourmaster", "hi", true, {"hi"}, 78, 28},
      {"an empty message with a name", "Brom", "", true, {}, 24, 14},
      {"the name is not measured when off", "Harbourmaster", "hi", false, {"hi"}, 12, 14},
      {"six lines at most", "", std::string(200, 'x'), false,
       std::vector<std::string>(6, std::string(26, 'x') + "-"), 162, 84},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChatBalloon::Layout layout =
        ChatBalloon::WrapText(c.speaker, c.message, c.showName, FixedWidth);
    EXPECT_EQ(layout.lines, c.lines);
    EXPECT_EQ(layout.widest, c.widest);
    EXPECT_EQ(layout.height, c.height);
  }
}

// The balloon's wrap as it was first written, measuring every piece from
// the first character on: the reference the wrap must still match.
std::vector<std::string> ReferenceBalloonLines(const std::string& message,
                                               const ChatBalloon::Measure& measure) {
  // Builds each line by growing a piece one character at a time from the start of the remaining
  // text. A piece wider than kBreakAtBlankWidth that ends in a blank ends the line there; a piece
  // wider than kBreakWidth is cut and given a hyphen; once the piece would be the whole remainder,
  // the remainder is taken without being measured.
  std::vector<std::string> lines;
  std::string rest = platform::TrimBlanks(message);
  for (int line = 0; line < ChatBalloon::kMaxLines && !rest.empty(); ++line) {
    std::string text;
    std::size_t taken = rest.size();
    for (std::size_t i = 1; i <= rest.size(); ++i) {
      if (i == rest.size()) {
        text = rest;
        break;
      }
      const std::string piece = rest.substr(0, i);
      const int width = measure(piece).width;
      // Checked before the hyphen rule, so a piece past both limits that ends in a blank breaks
      // without a hyphen.
      if (width > ChatBalloon::kBreakAtBlankWidth && piece.back() == ' ') {
        text = piece;
        taken = i;
        break;
      }
      if (width > ChatBalloon::kBreakWidth) {
        text = piece + "-";
        taken = i;
        break;
      }
    }
    // Only the taken characters leave rest, so blanks after a break start the next line's pieces
    // and are measured there; TrimBlanks drops them from the stored line alone.
    rest.erase(0, taken);
    lines.push_back(platform::TrimBlanks(text));
  }
  return lines;
}

// Both measurers run over runs of blanks, words longer than a line, more than six lines' worth of
// text, and soft hyphens and high bytes, so the wrap must match the reference however width is
// spread over the characters.
TEST(BalloonLayoutTest, TheLinesAreThoseOfMeasuringEveryPiece) {
  const ChatBalloon::Measure proportional = [](std::string_view text) {
    return platform::Size{test_support::ProportionalWidth(text), 13};
  };
  const std::string texts[] = {
      "the quick brown fox jumps over the lazy dog and keeps running past the harbour wall",
      std::string(400, 'w'),
      "a " + std::string(30, 'W') + " b " + std::string(23, 'x') + " c d e f g h",
      "      blanks     between     words     that     wrap      ",
      "W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W W",
      std::string(300, '\xAD') + " soft hyphens have no width \xE9\xFC\x80",
  };
  // FixedWidth is wrapped in ChatBalloon::Measure so that the braced list holds two values of one
  // type.
  for (const ChatBalloon::Measure& measure : {ChatBalloon::Measure(FixedWidth), proportional})
    for (const std::string& text : texts)
      EXPECT_EQ(ChatBalloon::WrapText("", text, false, measure).lines,
                ReferenceBalloonLines(text, measure))
          << text;
}

// folder_ is declared first so that its folder exists when stack_ is built from its path; gfx_
// refers into stack_ and must not outlive it.
class NameTagTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder_;
  test_support::GraphicsStack stack_{folder_.Path()};
  GfxController& gfx_ = stack_.gfx;
};

// Icons 1 to 6 add 7 px to the 48 px tag, while 0, 7 and -1 do not. Each call replaces the
// previous tag, so NameTag shows the one just made, and its height is the 20 passed in.
TEST_F(NameTagTest, OnlyIconsOneToSixWidenTheTag) {
  struct Case {
    int icon;
    int width;
  };
  for (const Case c : {Case{0, 48}, Case{1, 55}, Case{6, 55}, Case{7, 48}, Case{-1, 48}}) {
    gfx_.CreatePlayerNameGraphics(40, 20, 0, c.icon, "aria");
    ASSERT_NE(gfx_.NameTag(), nullptr);
    EXPECT_EQ(gfx_.NameTag()->TagRect(), (platform::Rect{0, 0, c.width, 20})) << c.icon;
  }
}

// The capitalizer is set before the first label. With elemental icons not turned on the tag has no
// icon; once SetElementalIcons returns true, the next label's tag has one. FreePlayerNameGraphics
// leaves no tag behind.
TEST_F(NameTagTest, SetNameLabelLeavesOneTagWithoutElementIcons) {
  gfx_.SetNameCapitalizer([](std::string_view name) { return "<" + std::string(name) + ">"; });
  gfx_.Sprites().SetNameLabel("aria", 1, 3);
  const PlayerNameGraphics* first = gfx_.NameTag();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->HasIcon());
  gfx_.Sprites().SetElementalIcons([] { return true; });
  gfx_.Sprites().SetNameLabel("brom", 1, 3);
  ASSERT_NE(gfx_.NameTag(), nullptr);
  EXPECT_TRUE(gfx_.NameTag()->HasIcon());
  EXPECT_EQ(gfx_.NameTag()->TextHeight(), 20);
  gfx_.FreePlayerNameGraphics();
  EXPECT_EQ(gfx_.NameTag(), nullptr);
}

}  // namespace
}  // namespace graphics
