// The quest book: progress records cut, sorted and wrapped, the history, the
// page button's one request per opening, scrolling and dragging.
#include "windows/quest_controller.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "fixture_window.h"
#include "protocol/number_code.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"

namespace windows {
namespace {

using Q = QuestController;
// One byte 255 separates the fields of a record, and its first character is passed as the
// separator to SetProgress and SetHistory.
const std::string kSep(1, static_cast<char>(255));

// The 6-byte info of a record: kind, count and total.
std::string Info(std::uint32_t kind, std::uint32_t count, std::uint32_t total) {
  // Each number takes two characters of NumberCode, so the info is six characters.
  return protocol::NumberCode::EncodeNumber(kind, 2) +
         protocol::NumberCode::EncodeNumber(count, 2) +
         protocol::NumberCode::EncodeNumber(total, 2);
}
std::string Record(const std::string& name, const std::string& step, const std::string& info) {
  // Each field, the info included, ends with a separator; a record that lacks the last one is
  // treated as cut.
  return name + kSep + step + kSep + info + kSep;
}

// One shown row of the progress page.
struct Row {
  std::string name;
  std::int32_t icon;
  std::string step;
  std::string progress;
  // The defaulted comparison lets EXPECT_EQ compare whole vectors of rows.
  bool operator==(const Row&) const = default;
};

// gtest uses this to print rows in failure messages instead of raw bytes.
void PrintTo(const Row& r, std::ostream* os) {
  *os << "{" << r.name << ", " << r.icon << ", " << r.step << ", " << r.progress << "}";
}

class QuestTest : public ::testing::Test {
 protected:
  QuestTest() {
    QuestServices s;
    s.sfx = &sfx_;
    s.requests = &recorder_.requests;
    s.measurer = &measurer_;
    // Texts come back as "T" and their number, so a title shows which text it used.
    s.text = [](std::int32_t n) { return "T" + std::to_string(n); };
    s.ownName = [] { return std::string("Aria"); };
    s.loadGraphics = [this] { log_.push_back("load"); };
    s.freeGraphics = [this] { log_.push_back("free"); };
    s.excludeBoard = [this] { log_.push_back("board hidden"); };
    book_ = std::make_unique<QuestController>(std::move(s));
  }
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    // QuestOfLine finds the quest behind each shown line, so a name wrapped over several lines
    // gives several rows with the same quest.
    for (std::size_t i = 0; i < book_->Names().size(); ++i) {
      const Q::Quest& quest = book_->QuestOfLine(i);
      rows.push_back({book_->Names()[i], quest.icon, quest.step, quest.progress});
    }
    return rows;
  }
  void PressPageButton() {
    const platform::Point c = book_->Corner();
    // Four pixels inside the button's top-left corner, measured from the window's current corner.
    book_->MouseDown(c.x + Q::kPageButton.left + 4, c.y + Q::kPageButton.top + 4, false);
    book_->MouseUp();
  }

  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  test_support::RequestRecorder recorder_;
  FixedWidthMeasurer measurer_;
  std::unique_ptr<QuestController> book_;
};

TEST_F(QuestTest, ProgressRecordsBecomeRows) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Row> rows;
  };
  // Kinds 1 and 3 show icon 1, kinds 2, 8 and 9 icon 2, kinds 10 and 11 icon 3, and the other
  // kinds icon 0; kinds 1, 2, 8 and 9 show "count / total", even "1 / 0", while the other kinds
  // tried show "n/a".
  const Case cases[] = {
      {"kind 3 with counts 0", Record("A", "B", Info(3, 0, 0)), {{"A", 1, "B", "n/a"}}},
      {"kind 9 with 3 of 10", Record("A", "B", Info(9, 3, 10)), {{"A", 2, "B", "3 / 10"}}},
      {"kinds to icons",
       Record("a", "s", Info(1, 2, 5)) + Record("b", "s", Info(2, 0, 1)) +
           Record("c", "s", Info(8, 1, 0)) + Record("d", "s", Info(10, 0, 0)) +
           Record("e", "s", Info(11, 0, 0)) + Record("f", "s", Info(4, 0, 0)),
       {{"a", 1, "s", "2 / 5"},
        {"b", 2, "s", "0 / 1"},
        {"c", 2, "s", "1 / 0"},
        {"d", 3, "s", "n/a"},
        {"e", 3, "s", "n/a"},
        {"f", 0, "s", "n/a"}}},
      {"sorted by name without regard to case",
       Record("beta", "s", Info(0, 0, 0)) + Record("Alpha", "s", Info(0, 0, 0)) +
           Record("alpha", "r", Info(0, 0, 0)),
       {{"alpha", 0, "r", "n/a"}, {"Alpha", 0, "s", "n/a"}, {"beta", 0, "s", "n/a"}}},
      // A last record without its third separator gets "n/a" for an info,
      // which is no count.
      {"a cut last record",
       Record("A", "B", Info(1, 1, 2)) + "C" + kSep + "D" + kSep + Info(9, 3, 10),
       {{"A", 1, "B", "1 / 2"}, {"C", 0, "D", "n/a"}}},
      {"a short info counts as nothing", Record("A", "B", "xy"), {{"A", 0, "B", "n/a"}}},
      {"two characters left end the records",
       Record("A", "B", Info(1, 1, 1)) + "zz",
       {{"A", 1, "B", "1 / 1"}}},
      {"a wrapped name repeats its icon, step and progress",
       Record("The long road to the east", "Walk", Info(2, 1, 3)),
       {{"The long road to ", 2, "Walk", "1 / 3"}, {"the east", 2, "Walk", "1 / 3"}}},
  };
  for (const Case& c : cases) {
    // Opening again clears the rows of the previous case.
    book_->Open();
    book_->SetProgress(c.text, kSep[0]);
    EXPECT_EQ(Rows(), c.rows) << c.what;
  }
}

// A name that wraps to many lines shows its step on each, from one copy of
// the step: a server's long name beside a long step must not cost the
// step's size once per line.
TEST_F(QuestTest, EachQuestHoldsItsStepOnceHoweverManyLinesItsNameWrapsTo) {
  std::string longName;
  for (int n = 0; n < 200; ++n) longName += "far ";
  // Two hundred "far " words wrap to more than 40 lines beside a 30000-character step.
  const std::string longStep(30000, 's');
  book_->Open();
  book_->SetProgress(
      Record(longName, longStep, Info(2, 1, 3)) + Record("Short", "Go", Info(0, 0, 0)), kSep[0]);
  ASSERT_GT(book_->Names().size(), 40u);
  std::set<const char*> stepsHeld;
  std::size_t longLines = 0;
  for (std::size_t i = 0; i < book_->Names().size(); ++i) {
    const Q::Quest& quest = book_->QuestOfLine(i);
    // The data pointer tells copies apart: lines that share one stored step give the same pointer.
    stepsHeld.insert(quest.step.data());
    if (quest.step == longStep) ++longLines;
  }
  // Every line except the one for "Short" belongs to the long quest.
  EXPECT_EQ(longLines, book_->Names().size() - 1);
  // Two pointers means one stored step for the long quest and one for "Short", however many lines
  // the long name takes.
  EXPECT_EQ(stepsHeld.size(), 2u);
}

TEST_F(QuestTest, OpeningStartsOverOnTheProgressPage) {
  book_->Open();
  EXPECT_TRUE(book_->IsOpen());
  // The title joins the own name with text 406, the progress page's title.
  EXPECT_EQ(book_->Title(), "Aria's T406");
  // Opening hides the board before it loads the graphics.
  EXPECT_EQ(log_, (std::vector<std::string>{"board hidden", "load"}));
  book_->SetProgress(Record("A", "B", Info(1, 1, 1)), kSep[0]);
  book_->SetHistory("Old" + kSep, kSep[0]);
  // A second Open empties both the progress rows and the history.
  book_->Open();
  EXPECT_TRUE(book_->Names().empty());
  EXPECT_TRUE(book_->History().empty());
}

TEST_F(QuestTest, HistoryPiecesAreAppendedEmptyOnesIncluded) {
  book_->Open();
  // Empty pieces between two separators are kept, and a last piece without a separator, like
  // "Three", is appended too.
  book_->SetHistory("One" + kSep + kSep + "Two" + kSep, kSep[0]);
  book_->SetHistory("Three", kSep[0]);
  EXPECT_EQ(book_->History(), (std::vector<std::string>{"One", "", "Two", "Three"}));
}

TEST_F(QuestTest, ThePageButtonAsksForTheHistoryOncePerOpening) {
  book_->Open();
  log_.clear();
  // Each press swaps the page and plays sound 3, but only the first press of an opening sends the
  // history request, 50/18.
  PressPageButton();
  EXPECT_EQ(book_->ShownPage(), Q::kHistory);
  EXPECT_EQ(book_->Title(), "Aria's T408");
  PressPageButton();
  EXPECT_EQ(book_->ShownPage(), Q::kProgress);
  EXPECT_EQ(book_->Title(), "Aria's T406");
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 3", "sound 3"}));
  EXPECT_EQ(recorder_.sink.Lines(),
            (std::vector<std::string>{"50/18 " + protocol::NumberCode::EncodeNumber(2, 1)}));
  // After reopening, the first press asks again, making a second request.
  book_->Open();
  PressPageButton();
  EXPECT_EQ(recorder_.sink.Lines().size(), 2u);
}

TEST_F(QuestTest, TwelveRowsShowAndTheArrowsStepOncePerPress) {
  book_->Open();
  std::string text;
  // Fourteen one-letter quests are two more than the twelve rows shown, so the list scrolls at
  // most two lines.
  for (char c = 'a'; c < 'a' + 14; ++c) text += Record(std::string(1, c), "s", Info(0, 0, 0));
  book_->SetProgress(text, kSep[0]);
  ASSERT_EQ(book_->Names().size(), 14u);
  const platform::Point c = book_->Corner();
  book_->MouseDown(c.x + Q::kDownArrow.left + 2, c.y + Q::kDownArrow.top + 2, false);
  // One press moves one line and the thumb 76 pixels.
  EXPECT_EQ(std::make_pair(book_->GetFirstLine(), book_->GetThumbPos()), std::make_pair(1, 76));
  // Holding the arrow through eight ticks does not step again.
  for (int n = 0; n < 8; ++n) book_->Tick();
  EXPECT_EQ(book_->GetFirstLine(), 1);
  book_->MouseUp();
  for (int n = 0; n < 2; ++n) {
    book_->MouseDown(c.x + Q::kDownArrow.left + 2, c.y + Q::kDownArrow.top + 2, false);
    book_->MouseUp();
  }
  EXPECT_EQ(std::make_pair(book_->GetFirstLine(), book_->GetThumbPos()), std::make_pair(2, 152));
}

TEST_F(QuestTest, TheWindowStaysWithinItsLimits) {
  book_->Open();
  const struct {
    platform::Point to;
    platform::Point corner;
  } cases[] = {{{-200, -200}, {10, 8}}, {{900, 900}, {146, 19}}, {{100, 12}, {100, 12}}};
  for (const auto& c : cases) {
    const platform::Point from = book_->Corner();
    book_->MouseDown(from.x + 5, from.y + 5, false);
    book_->MouseMove(c.to.x + 5, c.to.y + 5);
    book_->MouseUp();
    EXPECT_EQ(book_->Corner(), c.corner) << c.to.x << "," << c.to.y;
  }
}

TEST_F(QuestTest, TheCloseButtonIsTheClickChainsZone) {
  // CloseZone is the close button's rectangle even before the book is opened.
  EXPECT_EQ(book_->CloseZone(), Q::kCloseButton);
  book_->Open();
  book_->Close();
  EXPECT_FALSE(book_->IsOpen());
  // Closing frees the graphics that Open loaded.
  EXPECT_EQ(log_, (std::vector<std::string>{"board hidden", "load", "free"}));
}

}  // namespace
}  // namespace windows
