// The NPC dialog: pages and links, the two buttons, the quest list and its
// cool-down, scrolling and dragging, against a recorder of the requests and
// a measurer of 10 pixels a character.
#include "windows/dialog_controller.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "fixture_window.h"
#include "protocol/number_code.h"
#include "support/logging_sfx.h"
#include "support/request_recorder.h"

namespace windows {
namespace {

using D = DialogController;

// A request as the recorder writes it: numbers of the given widths.
std::string Request(int family, int action,
                    std::initializer_list<std::pair<std::uint32_t, int>> numbers) {
  // Family and action lead, then every value is encoded at its width with no separator; for
  // example Request(50, 2, ...) begins "50/2 ".
  std::string line = std::to_string(family) + "/" + std::to_string(action) + " ";
  for (const auto& [value, width] : numbers)
    line += protocol::NumberCode::EncodeNumber(value, width);
  return line;
}

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    // The accept request is expected to begin with this session id, 44.
    recorder_.sink.sessionId = 44;
    DialogServices s;
    s.sfx = &sfx_;
    s.requests = &recorder_.requests;
    s.measurer = &measurer_;
    // Graphics hooks only log, so closing can be checked for its "free".
    s.loadGraphics = [this] { log_.push_back("load"); };
    s.freeGraphics = [this] { log_.push_back("free"); };
    dialog_ = std::make_unique<DialogController>(std::move(s));
  }
  // A conversation as the dialog message gives it: quest 5, values 3 and 9.
  void Converse(const std::vector<std::string>& pages,
                const std::vector<std::pair<int, std::string>>& links) {
    // Open is given the quest title; pages, then links, then SetHead, then ShowPage build the
    // first page.
    dialog_->Open("Lost ring");
    for (const std::string& page : pages) dialog_->AddPage(page);
    for (const auto& [id, text] : links) dialog_->AddLink(id, text);
    // Accept requests carry these values after the session as 9, 5, 3, so the order of the three
    // numbers differs from the order given here.
    dialog_->SetHead(5, 3, 9);
    dialog_->ShowPage();
    // The log is cleared so tests see only the effects of their own presses.
    log_.clear();
  }
  // A press on a visible row of the text area, or at a point of the window.
  void PressRow(int row) { PressAt(30, 44 + 16 * row + 8); }
  void PressAt(int dx, int dy) {
    const platform::Point c = dialog_->Corner();
    dialog_->MouseDown(c.x + dx, c.y + dy, false);
    dialog_->MouseUp();
  }
  // Each press lands 5 px inside the top-left of the zone, clear of its edges.
  void PressLeft() { PressAt(D::kLeftButton.left + 5, D::kLeftButton.top + 5); }
  void PressRight() { PressAt(D::kRightButton.left + 5, D::kRightButton.top + 5); }
  void PressListButton() { PressAt(D::kListButtonZone.left + 5, D::kListButtonZone.top + 5); }
  std::vector<std::string> Sent() const { return recorder_.sink.Lines(); }

  std::vector<std::string> log_;
  test_support::LoggingSfx sfx_{log_};
  test_support::RequestRecorder recorder_;
  FixedWidthMeasurer measurer_;
  // Declared last so it is destroyed before the sfx, recorder and measurer it points to.
  std::unique_ptr<DialogController> dialog_;
};

TEST_F(DialogTest, OnePageWithLinksShowsTheTextASpacerAndTheLinks) {
  Converse({"Bring it"}, {{4, "Yes"}, {6, "No"}});
  EXPECT_TRUE(dialog_->IsOpen());
  // The page text is followed by a spacer line " " and then each link on its own line with a
  // leading "*".
  EXPECT_EQ(dialog_->Lines(), (std::vector<std::string>{"Bring it", " ", "*Yes", "*No"}));
  EXPECT_EQ(dialog_->LinkFirstLine(0), 2);
  EXPECT_EQ(dialog_->LinkFirstLine(1), 3);
  // Past the last link, LinkFirstLine answers -1.
  EXPECT_EQ(dialog_->LinkFirstLine(2), -1);
  EXPECT_EQ(dialog_->LeftLabel(), D::kCloseLabel);
  EXPECT_EQ(dialog_->RightLabel(), D::kAcceptLabel);
}

TEST_F(DialogTest, TheLeftButtonClosesOnTheFirstPageAndTheRightOneAccepts) {
  Converse({"Bring it"}, {{4, "Yes"}});
  // On the first page the left button closes with sound 3 and frees graphics, and sends nothing.
  PressLeft();
  EXPECT_FALSE(dialog_->IsOpen());
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 3", "free"}));
  EXPECT_TRUE(Sent().empty());

  Converse({"Bring it"}, {{4, "Yes"}});
  PressRight();
  EXPECT_FALSE(dialog_->IsOpen());
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 3", "free"}));
  // Accepting sends family 50, action 2: session 44, the three head values, then the one-digit
  // pair 1 and 0; a chosen link sends 2 and its id instead.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        Request(50, 2, {{44, 2}, {9, 2}, {5, 2}, {3, 2}, {1, 1}, {0, 1}})}));
}

TEST_F(DialogTest, PagesTurnWithTheirLabelsAndTheLinksFollowTheLastPage) {
  Converse({"First", "Second", "Third"}, {{4, "Yes"}});
  EXPECT_EQ(dialog_->Lines(), (std::vector<std::string>{"First"}));
  EXPECT_EQ(std::make_pair(dialog_->LeftLabel(), dialog_->RightLabel()),
            std::make_pair(D::kCloseLabel, D::kNextLabel));
  // Each page turn plays sound 4; the links appear only under the last page.
  PressRight();
  PressRight();
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 4", "sound 4"}));
  EXPECT_EQ(dialog_->CurrentPage(), 2);
  EXPECT_EQ(dialog_->Lines(), (std::vector<std::string>{"Third", " ", "*Yes"}));
  EXPECT_EQ(std::make_pair(dialog_->LeftLabel(), dialog_->RightLabel()),
            std::make_pair(D::kBackLabel, D::kAcceptLabel));
  // Going back drops the links again: they are shown only with the last page.
  PressLeft();
  EXPECT_EQ(dialog_->CurrentPage(), 1);
  EXPECT_EQ(dialog_->Lines(), (std::vector<std::string>{"Second"}));
  EXPECT_EQ(dialog_->LinkFirstLine(0), -1);
  EXPECT_EQ(std::make_pair(dialog_->LeftLabel(), dialog_->RightLabel()),
            std::make_pair(D::kBackLabel, D::kNextLabel));
  EXPECT_TRUE(dialog_->IsOpen());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DialogTest, ALinkIsChosenOnItsFirstLineOnly) {
  // "*" and 24 characters pass 200 pixels: the link takes two lines.
  Converse({"Hi"}, {{4, "Yes"}, {7, "I will bring the ring back"}});
  ASSERT_EQ(dialog_->Lines().size(), 5u);
  EXPECT_EQ(dialog_->Lines()[3].front(), '*');
  EXPECT_NE(dialog_->Lines()[4].front(), '*');
  // A press on the continuation line of a link does nothing; only the line with the "*" chooses
  // it.
  PressRow(4);
  EXPECT_TRUE(dialog_->IsOpen());
  EXPECT_TRUE(Sent().empty());
  // Choosing link 7 plays sound 2, closes, and sends the one-digit pair 2 and 7 in place of
  // accept's 1 and 0.
  PressRow(3);
  EXPECT_FALSE(dialog_->IsOpen());
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 2", "free"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        Request(50, 2, {{44, 2}, {9, 2}, {5, 2}, {3, 2}, {2, 1}, {7, 1}})}));
}

TEST_F(DialogTest, AWordWiderThanTheWindowIsCutNotHung) {
  // At 10 px a character a 30-character word cannot wrap at a space; it is cut after 19
  // characters, 190 px, and the other 11 go to the next line.
  Converse({std::string(30, 'w')}, {});
  EXPECT_EQ(dialog_->Lines(),
            (std::vector<std::string>{std::string(19, 'w'), std::string(11, 'w')}));
}

TEST_F(DialogTest, TenQuestsAndTenLinksAreKept) {
  std::vector<std::string> names;
  std::vector<std::int32_t> ids;
  std::vector<std::pair<int, std::string>> links;
  // Eleven quests and eleven links are given, one more than the slots.
  for (int n = 1; n <= 11; ++n) {
    names.push_back("Q" + std::to_string(n));
    ids.push_back(n);
    links.emplace_back(n, "L" + std::to_string(n));
  }
  dialog_->SetEntries(names, ids);
  Converse({}, links);
  // Only the first kSlots are kept, in order: the tenth kept id is 10.
  EXPECT_EQ(dialog_->Entries().size(), D::kSlots);
  EXPECT_EQ(dialog_->EntryId(9), 10);
  EXPECT_EQ(dialog_->Links().size(), D::kSlots);
  EXPECT_EQ(dialog_->LinkId(9), 10);
  // Without pages the links follow the spacer at once: 11 lines.
  EXPECT_EQ(dialog_->Lines().size(), 11u);
  EXPECT_EQ(dialog_->LinkFirstLine(9), 10);
}

TEST_F(DialogTest, AConversationWithoutPagesPointsOnlyItsOwnLinks) {
  // Converse reopens, so the earlier pages must not survive into the second conversation.
  Converse({"Long", "pages"}, {});
  Converse({}, {{4, "Yes"}});
  EXPECT_EQ(dialog_->Lines(), (std::vector<std::string>{" ", "*Yes"}));
  EXPECT_EQ(dialog_->LinkFirstLine(0), 1);
  EXPECT_EQ(dialog_->LinkFirstLine(1), -1);
  // Row 0 is the spacer; a press there sends nothing.
  PressRow(0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DialogTest, ScrollingNeedsMoreThanSixRows) {
  Converse({"a b c d e f"}, {});
  // Down, up, down nets one step when scrolling is possible, and none when it is not.
  const auto scrollBoth = [this] {
    dialog_->ScrollDown();
    dialog_->ScrollUp();
    dialog_->ScrollDown();
  };
  // "a b c d e f" fits one line: nothing scrolls.
  scrollBoth();
  EXPECT_EQ(dialog_->GetFirstLine(), 0);
  EXPECT_EQ(dialog_->GetThumbPos(), 0);
  // Eight lines of 15 characters: two steps down reach the end.
  std::string text;
  // Each 15-character word plus a blank is 160 px, and two would not fit a line, so every word
  // takes its own line: 8 lines.
  for (int n = 0; n < 8; ++n) text += std::string(15, 'a' + n) + " ";
  Converse({text}, {});
  ASSERT_EQ(dialog_->Lines().size(), 8u);
  // One step moves the first line by 1 and the thumb by 26 px.
  dialog_->ScrollDown();
  EXPECT_EQ(std::make_pair(dialog_->GetFirstLine(), dialog_->GetThumbPos()), std::make_pair(1, 26));
  dialog_->ScrollDown();
  // With 6 rows shown, 8 lines allow a first line of at most 2; the third step is refused, leaving
  // the thumb at 2 × 26 = 52.
  dialog_->ScrollDown();
  EXPECT_EQ(std::make_pair(dialog_->GetFirstLine(), dialog_->GetThumbPos()), std::make_pair(2, 52));
}

TEST_F(DialogTest, AHeldArrowRepeatsAfterFourTicks) {
  std::string text;
  for (int n = 0; n < 20; ++n) text += std::string(15, 'a') + " ";
  Converse({text}, {});
  const platform::Point c = dialog_->Corner();
  // The press on the down arrow scrolls one line at once.
  dialog_->MouseDown(c.x + D::kDownArrow.left + 2, c.y + D::kDownArrow.top + 2, false);
  EXPECT_EQ(dialog_->GetFirstLine(), 1);
  for (int n = 0; n < 4; ++n) dialog_->Tick();
  EXPECT_EQ(dialog_->GetFirstLine(), 1);
  dialog_->Tick();
  dialog_->Tick();
  EXPECT_EQ(dialog_->GetFirstLine(), 3);
  dialog_->MouseUp();
  // After release, ticks no longer scroll.
  dialog_->Tick();
  EXPECT_EQ(dialog_->GetFirstLine(), 3);
}

class DialogListTest : public DialogTest {
 protected:
  // Three quests with ids 5, 8 and 12, NPC "Sage" with id 21; the list button then switches the
  // open dialog to the quest list.
  DialogListTest() {
    dialog_->SetEntries({"Lost ring", "Rats", "Wolves"}, {5, 8, 12});
    dialog_->SetSeveralEntries(true);
    dialog_->SetNpc("Sage", 21);
    Converse({"Bring it"}, {{4, "Yes"}});
    PressListButton();
    log_.clear();
  }
};

TEST_F(DialogListTest, AnotherQuestIsAskedForOncePerCooldown) {
  ASSERT_TRUE(dialog_->ListView());
  PressRow(1);
  // Row 1 is quest 8: family 50, action 10 with NPC 21 and quest 8, with sound 2, and the dialog
  // stays open.
  EXPECT_EQ(Sent(), (std::vector<std::string>{Request(50, 10, {{21, 2}, {8, 2}})}));
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 2"}));
  EXPECT_TRUE(dialog_->IsOpen());
  EXPECT_EQ(dialog_->Cooldown(), D::kCooldown);
  // kCooldown - 1 ticks leave the cooldown running, so the press on row 2 sends nothing; one more
  // tick lets it through.
  for (int n = 0; n < D::kCooldown - 1; ++n) dialog_->Tick();
  PressRow(2);
  EXPECT_EQ(Sent().size(), 1u);
  dialog_->Tick();
  PressRow(2);
  EXPECT_EQ(Sent().back(), Request(50, 10, {{21, 2}, {12, 2}}));
}

TEST_F(DialogListTest, PickingTheCurrentQuestReturnsToThePages) {
  // Row 0 is quest 5, the head quest of this conversation, so the view goes back to the pages
  // without a request or a sound.
  PressRow(0);
  EXPECT_FALSE(dialog_->ListView());
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(log_.empty());
  // A row past the list and the list button's second press change nothing
  // more than the view.
  PressListButton();
  // Row 4 is past the three quests.
  PressRow(4);
  EXPECT_TRUE(dialog_->ListView());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DialogListTest, TheRightButtonClosesTheList) {
  // In the list view the right button closes without sending the accept request.
  PressRight();
  EXPECT_FALSE(dialog_->IsOpen());
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(log_, (std::vector<std::string>{"sound 3", "free"}));
}

TEST_F(DialogTest, TheWindowStaysWithinItsLimits) {
  Converse({"Hi"}, {});
  const struct {
    platform::Point to;
    platform::Point corner;
  } cases[] = {{{-200, -200}, {10, 8}}, {{900, 900}, {346, 119}}, {{100, 60}, {100, 60}}};
  for (const auto& c : cases) {
    const platform::Point from = dialog_->Corner();
    // A press 5 px inside the corner grabs the window and the move is offset by the same 5 px, so
    // the corner lands on the target.
    dialog_->MouseDown(from.x + 5, from.y + 5, false);
    dialog_->MouseMove(c.to.x + 5, c.to.y + 5);
    dialog_->MouseUp();
    EXPECT_EQ(dialog_->Corner(), c.corner) << c.to.x << "," << c.to.y;
  }
  // ResetPosition puts the corner back at kHome after any drag.
  dialog_->ResetPosition();
  EXPECT_EQ(dialog_->Corner(), D::kHome);
}

}  // namespace
}  // namespace windows
