// The book window: what opening keeps of the texts, the fourteen-line list
// with its arrows and thumb, and the drag of the window by its frame.

#include <gtest/gtest.h>

#include <string>

#include "windows/book_controller.h"

namespace windows {
namespace {

// Only the third of the seven texts changes between cases.
BookController::DetailTexts Texts(const std::string& third) {
  return {"Aldo", "Second", third, "Fourth", "Mage", "Fifth", "Sixth"};
}

class BookControllerTest : public ::testing::Test {
 protected:
  // Opens the book with n lines "line 0", "line 1" ...
  void OpenWith(int n) {
    // Each call reopens the book, which empties the list before the lines are added.
    book_.Open(Texts("Third"), 4);
    for (int i = 0; i < n; ++i) book_.AppendLine("line " + std::to_string(i));
  }
  // A point relative to the window's corner.
  void Press(int dx, int dy) {
    book_.MouseDown(book_.Corner().x + dx, book_.Corner().y + dy, false);
  }

  // Counts the calls to the redraw callback passed to the book.
  int redraws_ = 0;
  BookController book_{[this] { ++redraws_; }};
};

TEST_F(BookControllerTest, TheThirdTextNeedsFourCharacters) {
  const struct {
    const char* third;
    const char* kept;
  } cases[] = {{"abc", ""}, {"abcd", "abcd"}, {"", ""}};
  for (const auto& c : cases) {
    book_.Open(Texts(c.third), 9);
    EXPECT_EQ(book_.Texts()[2], c.kept) << c.third;
    EXPECT_EQ(book_.Texts()[0], "Aldo");
    EXPECT_EQ(book_.Texts()[4], "Mage");
  }
}

TEST_F(BookControllerTest, OpeningEmptiesTheListAndStartsAtItsTop) {
  OpenWith(20);
  // The press is still held here, so MouseUp comes before reopening.
  Press(195, 260);
  ASSERT_EQ(book_.GetFirstLine(), 1);
  book_.MouseUp();
  OpenWith(3);
  EXPECT_TRUE(book_.IsOpen());
  EXPECT_EQ(book_.Lines().size(), 3u);
  EXPECT_EQ(book_.GetFirstLine(), 0);
  EXPECT_EQ(book_.GetThumbPos(), 0);
}

TEST_F(BookControllerTest, OneArrowPressScrollsOneLineAndHoldingItNoFurther) {
  OpenWith(20);
  Press(195, 260);  // the down arrow
  EXPECT_EQ(book_.GetFirstLine(), 1);
  // 20 lines with 14 shown leave 6 scroll steps over a 188 px track, giving trunc(31.33) = 31.
  EXPECT_EQ(book_.GetThumbPos(), 31);  // trunc(1 / 6 × 188)
  for (int i = 0; i < 10; ++i) book_.Tick();
  EXPECT_EQ(book_.GetFirstLine(), 1);
  book_.MouseUp();
  Press(195, 40);  // the up arrow
  EXPECT_EQ(book_.GetFirstLine(), 0);
  EXPECT_EQ(book_.GetThumbPos(), 0);
}

TEST_F(BookControllerTest, TheListScrollsOnlyBetweenItsEnds) {
  const struct {
    int lines;
    int downs;
    int first;
    int thumb;
  } cases[] = {{14, 3, 0, 0}, {10, 1, 0, 0}, {15, 5, 1, 188}, {20, 9, 6, 188}};
  for (const auto& c : cases) {
    OpenWith(c.lines);
    book_.ScrollUp();
    EXPECT_EQ(book_.GetFirstLine(), 0) << c.lines;
    for (int i = 0; i < c.downs; ++i) book_.ScrollDown();
    EXPECT_EQ(book_.GetFirstLine(), c.first) << c.lines;
    EXPECT_EQ(book_.GetThumbPos(), c.thumb) << c.lines;
  }
}

TEST_F(BookControllerTest, TheThumbDragsTheListAndTheWindowStays) {
  OpenWith(20);
  const auto corner = book_.Corner();
  Press(197, 55);  // on the thumb, 4 px below its top
  book_.MouseMove(corner.x + 300, corner.y + 51 + 4 + 94);
  EXPECT_EQ(book_.GetThumbPos(), 94);
  EXPECT_EQ(book_.GetFirstLine(), 3);  // 6 × 94 / 188
  book_.MouseMove(corner.x + 300, corner.y + 270);
  EXPECT_EQ(book_.GetThumbPos(), 188);
  EXPECT_EQ(book_.GetFirstLine(), 6);
  EXPECT_EQ(book_.Corner(), corner);
  book_.MouseUp();
  // After MouseUp, moving the pointer leaves the thumb where it was.
  book_.MouseMove(corner.x + 300, corner.y + 100);
  EXPECT_EQ(book_.GetThumbPos(), 188);
}

TEST_F(BookControllerTest, TheWindowStopsAtItsLimitsAndAnArrowPressDragsToo) {
  OpenWith(20);
  const struct {
    int toX, toY;
    platform::Point corner;
  } cases[] = {{2000, 2000, {223, 19}}, {-500, -500, {10, 8}}, {150, 14, {150, 14}}};
  for (const auto& c : cases) {
    Press(195, 260);
    const platform::Point grab{195, 260};
    book_.MouseMove(c.toX + grab.x, c.toY + grab.y);
    EXPECT_EQ(book_.Corner(), c.corner) << c.toX;
    book_.MouseUp();
  }
  // Each arrow press both scrolled the list and dragged the window.
  EXPECT_GT(book_.GetFirstLine(), 0);
}

TEST_F(BookControllerTest, TheHoverBytesFollowTheirZones) {
  OpenWith(20);
  const auto corner = book_.Corner();
  book_.MouseMove(corner.x + 300, corner.y + 260);
  EXPECT_TRUE(book_.CloseHover());
  book_.MouseMove(corner.x + 195, corner.y + 40);
  EXPECT_FALSE(book_.CloseHover());
  EXPECT_TRUE(book_.UpHover());
  book_.MouseMove(corner.x + 195, corner.y + 260);
  EXPECT_TRUE(book_.DownHover());
  EXPECT_FALSE(book_.UpHover());
  const int before = redraws_;
  // Moving within the same zone does not call the redraw callback, while Close does.
  book_.MouseMove(corner.x + 196, corner.y + 261);
  EXPECT_EQ(redraws_, before);
  ASSERT_TRUE(book_.CloseZone());
  book_.Close();
  EXPECT_FALSE(book_.IsOpen());
  EXPECT_GT(redraws_, before);
}

}  // namespace
}  // namespace windows
