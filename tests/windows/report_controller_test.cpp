// The report window: its link lines, what a press on each link does, and
// the list under it, on a measurer of 10 pixels a character.
#include "windows/report_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/chat_test_support.h"
#include "support/logging_sfx.h"
#include "ui/game_popups.h"

namespace windows {
namespace {

using R = ReportController;

class ReportTest : public ::testing::Test {
 protected:
  // Every service writes into `log_`, so tests compare both which calls happened and their order.
  ReportTest() {
    ReportServices s;
    s.sfx = &sfx_;
    s.measurer = &measurer_;
    s.popups = &popups_;
    s.loadGraphics = [this] { log_.push_back("load"); };
    s.excludeOthers = [this] { log_.push_back("exclude"); };
    s.openWebPage = [this] { log_.push_back("web page"); };
    report_ = std::make_unique<R>(std::move(s));
  }
  // The help tab's page with three links; the first wraps into two lines.
  void Fill() {
    report_->Open("Help");
    report_->AddLine("Welcome", "", true);
    report_->AddLine("Rules", "", true);
    report_->AddLine("*Visit our page and the forum", "", false);
    report_->AddLine("*Report a player", "", false);
    report_->AddLine("*Ask a question", "", false);
    // Clearing the log drops Open's own "exclude" and "load", so tests see only what their presses
    // cause.
    log_.clear();
  }
  // A press on a shown row of the list, released at once or not.
  void PressRow(int row, bool release = true) {
    const platform::Point c = report_->Corner();
    // Rows are 16 pixels apart from 48 pixels down. The press is a left one (false).
    report_->MouseDown(c.x + 40, c.y + 48 + 16 * row, false);
    if (release) report_->MouseUp();
  }

  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  test_support::FixedWidthMeasurer measurer_;
  ui::GamePopups popups_;
  std::unique_ptr<R> report_;
};

TEST_F(ReportTest, OpeningLoadsItsOwnBackgroundAndStartsAFreshPage) {
  Fill();
  report_->Open("Again");
  // Opening again excludes the other windows first, then loads the background.
  EXPECT_EQ(log_, (std::vector<std::string>{"exclude", "load"}));
  EXPECT_TRUE(report_->IsOpen());
  EXPECT_TRUE(report_->Labels().empty());
  // Every link index goes back to -1 on a fresh page.
  for (std::size_t link = 0; link < R::kLinks; ++link) EXPECT_EQ(report_->LinkLine(link), -1);
  EXPECT_EQ(report_->Title(), "Again");
}

TEST_F(ReportTest, TheFirstThreeStarredTextsAreLinksOnTheirFirstLine) {
  Fill();
  report_->AddLine("*A fourth", "", false);
  // At 10 pixels a character, the first starred text wraps after "page ". Each line added with
  // true is followed by an empty one. That puts the links on rows 4, 6 and 7; the fourth starred
  // text on row 8 is no link.
  const std::vector<std::string> expected = {"Welcome",
                                             "",
                                             "Rules",
                                             "",
                                             "*Visit our page ",
                                             "and the forum",
                                             "*Report a player",
                                             "*Ask a question",
                                             "*A fourth"};
  EXPECT_EQ(report_->Labels(), expected);
  EXPECT_EQ(report_->LinkLine(0), 4);
  EXPECT_EQ(report_->LinkLine(1), 6);
  EXPECT_EQ(report_->LinkLine(2), 7);
  // The wrapped line and the fourth starred text are plain.
  PressRow(5);
  PressRow(8);
  EXPECT_TRUE(log_.empty());
}

TEST_F(ReportTest, TheWebLinkOpensThePageAndStartsNoDrag) {
  Fill();
  const platform::Point before = report_->Corner();
  // The press is held while the pointer moves, yet the corner stays put: the web link starts no
  // drag.
  PressRow(4, false);
  report_->MouseMove(before.x + 100, before.y + 100);
  report_->MouseUp();
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4", "web page"}));
  EXPECT_EQ(report_->Corner(), before);
}

TEST_F(ReportTest, TheReportLinkOpensTheFormAndStillDrags) {
  Fill();
  const platform::Point before = report_->Corner();
  PressRow(6, false);
  // The pointer moves 20 pixels left while held, and the corner follows by the same 20.
  report_->MouseMove(before.x + 40 - 20, before.y + 48 + 16 * 6);
  report_->MouseUp();
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4"}));
  EXPECT_EQ(report_->Corner().x, before.x - 20);
  const ui::GamePopups::Form& form = popups_.form;
  EXPECT_TRUE(form.open);
  EXPECT_EQ(form.purpose, R::kReportPurpose);
  EXPECT_EQ(form.caption, "Report Player");
  EXPECT_EQ(form.text, "Who do you want to report, and why?");
  EXPECT_EQ(form.fields[0].label, "Name");
  EXPECT_EQ(form.fields[0].maxLength, 16);
  EXPECT_EQ(form.fields[0].filter, 2);
  EXPECT_EQ(form.fields[1].label, "Reason");
  EXPECT_EQ(form.fields[1].maxLength, 48);
  EXPECT_EQ(form.fields[1].filter, 1);
}

TEST_F(ReportTest, TheQuestionLinkOpensTheInputBox) {
  Fill();
  PressRow(7);
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4"}));
  EXPECT_TRUE(popups_.input.open);
  EXPECT_EQ(popups_.input.purpose, R::kQuestionPurpose);
  // Only the caption's first 26 characters are checked.
  EXPECT_EQ(popups_.input.caption.substr(0, 26), "Please enter your question");
}

TEST_F(ReportTest, AScrolledListPressesTheLinkOnTheRowShown) {
  Fill();
  for (int i = 0; i < 10; ++i) report_->AddLine("filler", "", false);
  report_->ScrollDown();
  report_->ScrollDown();
  EXPECT_EQ(report_->GetFirstLine(), 2);
  PressRow(2);  // line 4
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4", "web page"}));
}

TEST_F(ReportTest, TheHoveredRowFollowsThePointer) {
  Fill();
  const platform::Point c = report_->Corner();
  report_->MouseMove(c.x + 40, c.y + 48 + 16 * 6);
  EXPECT_EQ(report_->HoverRow(), 6);
  // At x + 300 the pointer is off the list's rows, so no row is hovered.
  report_->MouseMove(c.x + 300, c.y + 48);
  EXPECT_EQ(report_->HoverRow(), -1);
  // This point, near the bottom, is over the window's close control.
  report_->MouseMove(c.x + 100, c.y + 260);
  EXPECT_TRUE(report_->CloseHover());
}

}  // namespace
}  // namespace windows
