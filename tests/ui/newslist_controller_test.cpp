// The news page: the cut of a text into rows (ten pixels a character, "W"
// fifteen), the empty row between texts, the scroll column and the down
// arrow's invitation to scroll.
#include "ui/newslist_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/chat_test_support.h"
#include "support/proportional_width.h"
#include "ui/panel_line_cutter.h"

namespace ui {
namespace {

using test_support::FixedWidthMeasurer;

std::vector<std::string> Cut(const std::string& text) {
  // Routes the cutter's width callback through a FixedWidthMeasurer that lives for the call, since
  // the lambda captures it by reference.
  FixedWidthMeasurer measurer;
  return PanelLineCutter::Cut(
      text, [&measurer](std::string_view piece) { return measurer.TextWidth(piece); });
}

// The cases pin the row width at 420 pixels. Fifty "x" reach 420 at character 43, so that row
// holds 43 and, being no wider than 420, gets no hyphen. "W" plus 60 "x" reaches 15 + 410 = 425 at
// character 43, so the row ends there with a hyphen and 18 remain.
TEST(PanelLineCutterTest, CutsAtBlanksPastTheirMarkOrInsideWordsPastTheWidth) {
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
  } cases[] = {
      {"narrower than the row", std::string(41, 'a'), {std::string(41, 'a')}},
      {"the row's width ends at the last character", std::string(42, 'a'), {std::string(42, 'a')}},
      {"a blank after 380 pixels ends the row and stays on it",
       std::string(38, 'a') + " " + std::string(10, 'b'),
       {std::string(38, 'a') + " ", std::string(10, 'b')}},
      {"a blank before 380 pixels does not",
       std::string(10, 'a') + " " + std::string(40, 'b'),
       {std::string(10, 'a') + " " + std::string(32, 'b'), std::string(8, 'b')}},
      {"a piece of exactly 420 pixels gets no hyphen",
       std::string(50, 'x'),
       {std::string(43, 'x'), std::string(7, 'x')}},
      {"an over-wide word is cut with a hyphen",
       "W" + std::string(60, 'x'),
       {"W" + std::string(42, 'x') + "-", std::string(18, 'x')}},
      {"more than ten rows are all kept",
       std::string(500, 'x'),
       {std::string(43, 'x'), std::string(43, 'x'), std::string(43, 'x'), std::string(43, 'x'),
        std::string(43, 'x'), std::string(43, 'x'), std::string(43, 'x'), std::string(43, 'x'),
        std::string(43, 'x'), std::string(43, 'x'), std::string(43, 'x'), std::string(27, 'x')}},
  };
  for (const auto& c : cases) EXPECT_EQ(Cut(c.text), c.rows) << c.name;
}

// The cut as it was first written, measuring the piece before every
// character: the reference the cut must still match.
std::vector<std::string> ReferenceCut(std::string_view text,
                                      const PanelLineCutter::Measure& width) {
  // A text narrower than the row width is returned whole as one row.
  if (width(text) < PanelLineCutter::kWidth) return {std::string(text)};
  std::vector<std::string> rows;
  const std::size_t last = text.size() - 1;
  std::size_t start = 0;
  while (start < text.size()) {
    // Each pass measures the piece before character i, without it, yet the row taken includes
    // character i, so a blank that ends a row stays on it.
    for (std::size_t i = start; i < text.size(); ++i) {
      const int w = width(text.substr(start, i - start));
      if ((text[i] == ' ' && w >= PanelLineCutter::kBlankFrom) || w >= PanelLineCutter::kWidth ||
          i == last) {
        std::string row(text.substr(start, i - start + 1));
        // Only a piece strictly wider than the row width, and not the text's last, gets a hyphen;
        // a piece of exactly 420 gets none.
        if (w > PanelLineCutter::kWidth && i != last) row += '-';
        rows.push_back(std::move(row));
        start = i + 1;
        break;
      }
    }
  }
  return rows;
}

TEST(PanelLineCutterTest, TheRowsAreThoseOfMeasuringEveryPiece) {
  FixedWidthMeasurer measurer;
  const PanelLineCutter::Measure fixed = [&measurer](std::string_view piece) {
    return measurer.TextWidth(piece);
  };
  const PanelLineCutter::Measure proportional = test_support::ProportionalWidth;
  std::string words;
  // Sixty words from "news" to "newseeeeee", each followed by a blank, so blanks fall at many
  // different widths.
  for (int i = 0; i < 60; ++i) words += "news" + std::string(i % 7, 'e') + " ";
  // The texts cover the empty text, many short words, one long word of wide letters, long words
  // among short ones, runs of leading and trailing blanks, and bytes outside ASCII.
  const std::string texts[] = {
      "",
      words,
      std::string(900, 'W'),
      "a " + std::string(200, 'x') + " b " + std::string(90, 'W') + " c",
      std::string(150, ' ') + "blanks lead and trail" + std::string(150, ' '),
      std::string(500, '\xAD') + " soft hyphens \xE9\xFC\x80 " + std::string(120, 'i'),
  };
  // Both measures must give the reference's rows for every text, so the cut agrees whether widths
  // grow evenly or by character.
  for (const PanelLineCutter::Measure& measure : {fixed, proportional})
    for (const std::string& text : texts)
      EXPECT_EQ(PanelLineCutter::Cut(text, measure), ReferenceCut(text, measure)) << text;
}

class NewslistControllerTest : public ::testing::Test {
 protected:
  // Each row is written with "1:" when it begins a text and "0:" otherwise, so separators and
  // continued rows read "0:".
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const NewsLine& line : news_.Lines())
      texts.push_back((line.first ? "1:" : "0:") + line.text);
    return texts;
  }
  void Fill(int rows) {
    for (int i = 0; i < rows; ++i) news_.SetNews("n" + std::to_string(i));
  }

  FixedWidthMeasurer measurer_;
  NewslistController news_{&measurer_};
};

TEST_F(NewslistControllerTest, TextsAreWrappedMarkedAndSeparated) {
  // Neither the empty text nor "x" adds a row or asks for a redraw.
  news_.SetNews("");
  news_.SetNews("x");
  EXPECT_EQ(news_.LineCount(), 0);
  EXPECT_TRUE(news_.TakeRedraw() == false);
  news_.SetNews("Welcome");
  news_.SetNews("W" + std::string(60, 'x'));
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"1:Welcome", "0:", "1:W" + std::string(42, 'x') + "-",
                                      "0:" + std::string(18, 'x')}));
  EXPECT_TRUE(news_.TakeRedraw());
  news_.Clear();
  EXPECT_EQ(news_.LineCount(), 0);
}

TEST_F(NewslistControllerTest, WithoutMeasuringOnlyTheSeparatorIsAdded) {
  news_.SetNews("first");
  // With the measurer unable to begin, the second text adds only its separating empty row, yet it
  // still asks for a redraw.
  measurer_.canBegin = false;
  news_.TakeRedraw();
  news_.SetNews("second");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1:first", "0:"}));
  EXPECT_TRUE(news_.TakeRedraw());
}

TEST_F(NewslistControllerTest, TheDownArrowBlinksUntilTheColumnIsPressed) {
  // Three texts give five rows with the two empty rows between them, and four give seven. One more
  // text makes nine, the first count here that scrolls.
  Fill(3);  // five rows
  news_.StartHighlight();
  news_.Tick();
  news_.Tick();
  EXPECT_FALSE(news_.IsHighlightLit()) << "a page that does not scroll does not invite";
  news_.Clear();
  Fill(4);  // seven rows
  news_.StartHighlight();
  news_.Tick();
  news_.Tick();
  EXPECT_FALSE(news_.IsHighlightLit());
  Fill(1);  // nine rows
  news_.StartHighlight();
  std::vector<bool> lit;
  for (int i = 0; i < 6; ++i) {
    // Each tick must ask for a buttons redraw. The lit pattern below lights on the second and
    // third steps, and again on the seventh tick after the loop.
    news_.TakeButtonsRedraw();
    news_.Tick();
    EXPECT_TRUE(news_.TakeButtonsRedraw());
    lit.push_back(news_.IsHighlightLit());
  }
  // Steps 1, 2, 3, -1, 0, 1.
  EXPECT_EQ(lit, (std::vector<bool>{false, true, true, false, false, false}));
  news_.Tick();
  EXPECT_TRUE(news_.IsHighlightLit());
  // Only a press on the down arrow at (575, 440) stops the blinking, and later ticks leave it
  // dark.
  news_.MouseDown(575, 300, false);
  EXPECT_TRUE(news_.IsHighlightLit()) << "a press off the column changes nothing";
  news_.MouseDown(575, 440, false);
  EXPECT_FALSE(news_.IsHighlightLit());
  news_.Tick();
  news_.Tick();
  EXPECT_FALSE(news_.IsHighlightLit());
}

TEST_F(NewslistControllerTest, ArrowsThumbAndRepeatScrollTheRows) {
  Fill(7);  // 13 rows: the first row goes from 0 to 6
  news_.MouseDown(575, 440, false);
  EXPECT_EQ(news_.GetScrollPosition(), 1);
  EXPECT_EQ(news_.GetThumb(), 8);  // 1 / 6 x 50
  // Holding the arrow: four ticks pass without scrolling and the fifth scrolls one row. MouseUp
  // ends the repeat.
  for (int i = 0; i < 4; ++i) news_.Tick();
  EXPECT_EQ(news_.GetScrollPosition(), 1) << "the held arrow rests four steps";
  news_.Tick();
  EXPECT_EQ(news_.GetScrollPosition(), 2);
  news_.MouseUp();
  news_.Tick();
  EXPECT_EQ(news_.GetScrollPosition(), 2);
  // Nine steps down stop at the last position, 6, where the thumb reaches 50.
  for (int i = 0; i < 9; ++i) news_.ScrollDown();
  EXPECT_EQ(news_.GetScrollPosition(), 6);
  EXPECT_EQ(news_.GetThumb(), 50);
  news_.ScrollUp();
  EXPECT_EQ(news_.GetScrollPosition(), 5);
  // The thumb, grabbed at its top, dragged to 25 pixels.
  news_.MouseDown(575, 366 + 41, false);
  // Position 5 puts the thumb at 5 / 6 x 50 = 41, so the press at 366 + 41 grabs its top, and
  // moving to 366 + 25 sets the thumb to 25.
  news_.MouseMove(575, 366 + 25);
  EXPECT_EQ(news_.GetThumb(), 25);
  EXPECT_EQ(news_.GetScrollPosition(), 3);  // 6 x 25 x 0.02
  news_.MouseMove(575, 440);
  EXPECT_EQ(news_.GetThumb(), 25) << "the hover drags only between the arrows";
  EXPECT_TRUE(news_.DownHover());
  news_.MouseMove(600, 440);
  EXPECT_FALSE(news_.DownHover());
}

}  // namespace
}  // namespace ui
