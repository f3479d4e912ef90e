/*
 * Tests the chat controller through a ChatRig harness that supplies the text measurer, the chat
 * log and the outgoing message sink. The fixture plugs its own edit boxes, emote recorder and
 * scripted random source into the rig's services before Make builds the controller, and these
 * tests then check the rig's counters and records. The tests follow messages from wrapping and
 * per-tab caps, through logging and tab marks, to the scroll position, the thumb and the arrows.
 * They also cover mouse presses on lines and tabs, the global channel messages, private partners,
 * drunkenness and Clear.
 */
#include "ui/chat_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/chat_test_support.h"
#include "ui/edit.h"
#include "ui/edits.h"
#include "ui/menu_fakes.h"

namespace ui {
namespace {

using ::testing::ElementsAre;

// Keeps every emote in call order, so the drunk test can compare both the count and the values.
class RecordingEmotes final : public OwnEmoteService {
 public:
  void Emote(int emote) override { emotes.push_back(emote); }
  std::vector<int> emotes;
};

class ChatControllerTest : public ::testing::Test {
 protected:
  // The chat line edit box is registered so a right press on a chat line has a box to write the
  // speaker into.
  ChatControllerTest() { edits_.Add(kEditChatLine, kGroupPanel, 16, 309, 400, 14); }

  std::vector<std::string> Texts(std::int32_t tab) const {
    std::vector<std::string> texts;
    for (const ChatLine& line : chat_.Lines(tab)) texts.push_back(line.text);
    return texts;
  }
  void AddLocals(int count, const std::string& prefix = "line ") {
    for (int i = 1; i <= count; ++i) chat_.AddLocalLine(0, 0, "Ann", prefix + std::to_string(i), false);
  }

  test_support::ChatRig rig_;
  Edits edits_{0};
  RecordingEmotes emotes_;
  menu_test::ScriptedRandom random_;
  // Runs during member initialisation, after rig_, edits_, emotes_ and random_ (declared above)
  // exist. The services are wired before Make, and chat_ refers to a controller held by the rig.
  ChatController& chat_ = [this]() -> ChatController& {
    rig_.services.edits = &edits_;
    rig_.services.emotes = &emotes_;
    rig_.services.random = &random_;
    return rig_.Make();
  }();
};

TEST_F(ChatControllerTest, TabsAreTrimmedToTheirCapBeforeEachMessage) {
  AddLocals(301);
  ASSERT_EQ(chat_.Lines(kChatLocal).size(), 301u);
  EXPECT_EQ(chat_.Lines(kChatLocal).front().text, "Ann  line 1");
  chat_.AddLocalLine(0, 0, "Ann", "line 302", false);
  EXPECT_EQ(chat_.Lines(kChatLocal).size(), 301u);
  EXPECT_EQ(chat_.Lines(kChatLocal).front().text, "Ann  line 2");

  for (int i = 0; i < 102; ++i) chat_.AddSystemLine(2, 3, "note " + std::to_string(i), false);
  EXPECT_EQ(chat_.Lines(kChatSystem).size(), 101u);
  EXPECT_EQ(chat_.Lines(kChatSystem).front().text, "note 1");
}

TEST_F(ChatControllerTest, ANarrowMessageIsOneLineWithItsSpeaker) {
  chat_.AddGroupLine(11, 0, "Ann", "hello", false);
  ASSERT_EQ(chat_.Lines(kChatGroup).size(), 1u);
  const ChatLine& line = chat_.Lines(kChatGroup).front();
  // A line's text is the speaker, two blanks, then the message; the icon and name are kept on the
  // line.
  EXPECT_EQ(line.text, "Ann  hello");
  EXPECT_EQ(line.icon, 11);
  EXPECT_EQ(line.name, "Ann");
  EXPECT_EQ(line.indent, 0);
}

TEST_F(ChatControllerTest, AWordIsCutAt420PixelsWithADashUnlessThePieceIsExactly420) {
  // "Ann  " is 50 pixels; 37 narrow letters reach exactly 420 at the 42nd
  // character, and the line takes one character more.
  chat_.AddLocalLine(0, 0, "Ann", std::string(80, 'x'), false);
  const auto& exact = chat_.Lines(kChatLocal);
  ASSERT_GE(exact.size(), 2u);
  EXPECT_EQ(exact[0].text, "Ann  " + std::string(38, 'x'));

  // A wide letter takes the piece past 420: the cut shows a dash.
  chat_.AddLocalLine(0, 0, "Ann", std::string(36, 'x') + "W" + std::string(60, 'x'), false);
  const auto& wide = chat_.Lines(kChatLocal);
  const auto first = std::find_if(wide.begin(), wide.end(),
                                  [](const ChatLine& l) { return l.text.find('W') != std::string::npos; });
  ASSERT_NE(first, wide.end());
  // With 36 narrow letters and a wide W the piece passes 420 pixels, so the cut falls after "Wx"
  // and a dash is added.
  EXPECT_EQ(first->text, "Ann  " + std::string(36, 'x') + "Wx-");
}

TEST_F(ChatControllerTest, ACutAtABlankKeepsTheBlankAndContinuationLinesAreIndented) {
  // Words of four letters and a blank: the first blank past 380 pixels ends the line.
  std::string text;
  // Fourteen words of "abcd " wrap into two lines of seven words each. The continuation line has
  // no icon (−1) and an indent of 50, the width of "Ann  ", and it keeps the speaker's name.
  for (int i = 0; i < 14; ++i) text += "abcd ";
  chat_.AddGlobalLine(4, 0, "Ann", text, false, false);
  const auto& lines = chat_.Lines(kChatGlobal);
  ASSERT_EQ(lines.size(), 2u);
  std::string seven;
  for (int i = 0; i < 7; ++i) seven += "abcd ";
  EXPECT_EQ(lines[0].text, "Ann  " + seven);
  EXPECT_EQ(lines[1].text, seven);
  EXPECT_EQ(lines[0].icon, 4);
  EXPECT_EQ(lines[1].icon, -1);
  EXPECT_EQ(lines[0].indent, 0);
  EXPECT_EQ(lines[1].indent, 50);
  EXPECT_EQ(lines[1].name, "Ann");
}

TEST_F(ChatControllerTest, AMessageOfSixOrMoreLinesKeepsItsFirstFive) {
  const std::string text(400, 'y');
  chat_.AddPrivateLine(0, 1, "Ann", text, false);
  const auto& lines = chat_.Lines(kChatPrivate1);
  // "Ann  " plus 400 letters needs six or more lines, so only the first five are kept. Every kept
  // line, the first included, then has icon −1 and an empty name, and the joined text is a prefix
  // shorter than 405.
  ASSERT_EQ(lines.size(), 5u);
  std::string joined;
  for (const ChatLine& line : lines) {
    EXPECT_EQ(line.icon, -1);
    EXPECT_EQ(line.name, "");
    joined += line.text;
  }
  EXPECT_EQ(joined, ("Ann  " + text).substr(0, joined.size()));
  EXPECT_LT(joined.size(), 405u);
  EXPECT_EQ(lines[4].indent, 50);
}

// A message as long as the server can send: only the pieces around the five
// lines kept are measured, never the whole message again for every line.
TEST_F(ChatControllerTest, ALongMessageIsMeasuredOnlyAroundTheLinesItKeeps) {
  std::string words;
  while (words.size() < 64000) words += "tide ";
  // The measure count is reset before each message, so the limit holds for each one. Both messages
  // keep five lines, ten in all.
  for (const std::string& text : {std::string(64000, 'y'), words}) {
    rig_.measurer.measuredCharacters = 0;
    chat_.AddLocalLine(0, 0, "Ann", text, false);
    EXPECT_LT(rig_.measurer.measuredCharacters, 4000u);
  }
  EXPECT_EQ(chat_.Lines(kChatLocal).size(), 10u);
}

TEST_F(ChatControllerTest, WithoutMeasuringAWrappedMessageAddsNoLinesButIsStillLogged) {
  // Reading the log first empties it, so the exact match below sees only this test's lines.
  rig_.log.Lines();
  rig_.measurer.canBegin = false;
  chat_.SelectGroupTab();
  chat_.TakeRedraw();
  // The group tab is shown and measuring cannot begin, so the local message adds no line, yet its
  // tab is marked and the message is logged with the "[P]" kind.
  chat_.AddLocalLine(0, 0, "Ann", "hello", false);
  EXPECT_TRUE(chat_.Lines(kChatLocal).empty());
  EXPECT_TRUE(chat_.Marked(kChatLocal));
  EXPECT_THAT(rig_.log.Lines(), ElementsAre("[P] Ann  hello"));
  // System lines are never measured.
  chat_.AddSystemLine(1, 0, "kept", false);
  EXPECT_EQ(Texts(kChatSystem), std::vector<std::string>{"kept"});
}

TEST_F(ChatControllerTest, EveryLineGoesToTheChatLogWithItsKind) {
  rig_.log.Lines();
  chat_.AddLocalLine(0, 0, "Ann", "said", false);
  chat_.AddLocalLine(4, 4, "Bob", "announced", false);
  chat_.AddGlobalLine(4, 0, "Cid", "global", false, false);
  chat_.AddGroupLine(11, 0, "Dee", "group", false);
  chat_.OpenPrivateTab("Eve");
  chat_.AddPrivateLine(0, 0, "Eve", "whisper", false);
  chat_.AddSystemLine(2, 3, "system", false);
  // The log keeps call order, and each line carries a bracketed kind decided by the call and its
  // arguments.
  EXPECT_THAT(rig_.log.Lines(),
              ElementsAre("[P] Ann  said", "[G] Bob  announced", "[G] Cid  global",
                          "[G] Dee  group", "[W] Eve  whisper", "[S] system"));
}

TEST_F(ChatControllerTest, FollowingScrollsToTheEndAndAHeldViewKeepsItsLines) {
  AddLocals(20);
  // Twenty lines with seven shown: a following tab scrolls to 20 − 7 = 13, and the scroll bar sits
  // at its end, 50.
  EXPECT_EQ(chat_.GetScroll(), 13);
  EXPECT_EQ(chat_.GetScrollBar(), 50);
  chat_.MouseDown(580, 440, false);  // follow off
  EXPECT_FALSE(chat_.Following());
  chat_.ScrollUp();
  chat_.ScrollUp();
  EXPECT_EQ(chat_.GetScroll(), 11);
  // The bar is the scroll scaled to 50 over the largest position, 11 × 50 / 13 = 42 in integers.
  EXPECT_EQ(chat_.GetScrollBar(), 11 * 50 / 13);
  AddLocals(5, "more ");
  EXPECT_EQ(chat_.GetScroll(), 11);

  // Past the cap each message drops the oldest line: the view moves up one.
  AddLocals(275, "fill ");
  chat_.AddLocalLine(0, 0, "Ann", "at cap", false);
  ASSERT_EQ(chat_.Lines(kChatLocal).size(), 301u);
  EXPECT_EQ(chat_.GetScroll(), 11);
  chat_.AddLocalLine(0, 0, "Ann", "past cap", false);
  EXPECT_EQ(chat_.GetScroll(), 10);
  chat_.AddLocalLine(0, 0, "Ann", "and again", false);
  EXPECT_EQ(chat_.GetScroll(), 9);
  EXPECT_EQ(chat_.Lines(kChatLocal).size(), 301u);

  // Scrolled back to the end, the tab follows again.
  for (int i = 0; i < 400; ++i) chat_.ScrollDown();
  EXPECT_EQ(chat_.GetScrollBar(), 50);
  chat_.AddLocalLine(0, 0, "Ann", "followed", false);
  // Back at the end the tab follows again, so the new line moves the scroll to the last position,
  // 301 − 7 = 294.
  EXPECT_EQ(chat_.GetScroll(), 301 - 7);
}

TEST_F(ChatControllerTest, ScrollingStopsAtBothEndsAndTheThumbSetsThePosition) {
  // Five lines fit in the seven rows, so scrolling has no position to move to and asks for no
  // redraw.
  AddLocals(5);
  chat_.TakeRedraw();
  chat_.ScrollUp();
  chat_.ScrollDown();
  EXPECT_FALSE(chat_.TakeRedraw());
  AddLocals(52, "more ");  // 57 lines: positions 0 to 50
  EXPECT_EQ(chat_.GetScroll(), 50);
  // The thumb's y is the bar value plus 348 + 3. Dragging to 25 + 351 sets both bar and scroll to
  // 25, a drag above the track clamps to 0, and after MouseUp moves are ignored.
  chat_.MouseDown(575, 50 + 348 + 3, false);  // on the thumb at the end
  chat_.MouseMove(575, 25 + 348 + 3);
  EXPECT_EQ(chat_.GetScrollBar(), 25);
  EXPECT_EQ(chat_.GetScroll(), 25);
  chat_.MouseMove(575, 0);
  EXPECT_EQ(chat_.GetScroll(), 0);
  chat_.MouseUp();
  chat_.MouseMove(575, 400);
  EXPECT_EQ(chat_.GetScroll(), 0);
}

TEST_F(ChatControllerTest, AHeldArrowRepeatsFromTheFifthTick) {
  // Thirty lines put the scroll at 23. The press on the up arrow steps once to 22, ticks 1 to 4 do
  // nothing, and ticks 5 and 6 step once each, to 20.
  AddLocals(30);
  chat_.MouseMove(575, 340);
  EXPECT_TRUE(chat_.UpHover());
  EXPECT_TRUE(chat_.TakeButtonsRedraw());
  chat_.MouseDown(575, 340, false);
  EXPECT_EQ(chat_.GetScroll(), 22);
  for (int tick = 1; tick <= 4; ++tick) chat_.Tick();
  EXPECT_EQ(chat_.GetScroll(), 22);
  chat_.Tick();
  chat_.Tick();
  EXPECT_EQ(chat_.GetScroll(), 20);
  // Leaving the arrow releases it.
  chat_.MouseMove(575, 380);
  EXPECT_FALSE(chat_.UpHover());
  chat_.Tick();
  EXPECT_EQ(chat_.GetScroll(), 20);
}

TEST_F(ChatControllerTest, ARightPressOnALinePutsItsSpeakerInTheChatLine) {
  for (int i = 0; i < 10; ++i) chat_.AddGroupLine(11, 0, "Grp" + std::to_string(i), "x", false);
  for (int i = 0; i < 10; ++i) chat_.AddLocalLine(0, 0, "Loc" + std::to_string(i), "x", false);
  chat_.MouseDown(500, 440, false);  // the group tab
  ASSERT_EQ(chat_.CurrentTab(), kChatGroup);
  chat_.ScrollUp();  // the group tab's own position: 2
  // Rows appear to be 14 pixels high from y 333, so y 352 falls in row 1. At group scroll 2 that
  // row holds "Grp3". A left press leaves the chat line empty, and only the right press writes
  // "!Grp3 ".
  chat_.MouseDown(300, 333 + 14 + 5, false);
  EXPECT_EQ(edits_.GetText(kEditChatLine), "");
  chat_.MouseDown(300, 333 + 14 + 5, true);  // row 1
  EXPECT_EQ(edits_.GetText(kEditChatLine), "!Grp3 ");

  // The system tab keeps no speakers.
  edits_.SetText(kEditChatLine, "");
  chat_.AddSystemLine(1, 0, "note", false);
  chat_.SelectSystemTab();
  chat_.MouseDown(300, 340, true);
  EXPECT_EQ(edits_.GetText(kEditChatLine), "");
}

TEST_F(ChatControllerTest, TheGlobalChannelIsOpenedAndClosedOnceEach) {
  chat_.SelectGlobalTab();
  // The press and SyncGlobalTab together send one open message. Switching tabs sends nothing, and
  // CloseGlobal sends one close.
  chat_.MouseDown(450, 440, false);
  chat_.SyncGlobalTab();
  EXPECT_THAT(test_support::Sent(rig_.sink), ElementsAre("17/13 y"));
  chat_.SelectLocalTab();
  chat_.SelectGroupTab();
  chat_.CloseGlobal();
  EXPECT_THAT(test_support::Sent(rig_.sink), ElementsAre("17/13 y", "17/14 n"));
  // The panel's tab switches: leaving the page closes, coming back reopens.
  chat_.SelectGlobalTab();
  chat_.CloseGlobal();
  chat_.SyncGlobalTab();
  EXPECT_THAT(test_support::Sent(rig_.sink),
              ElementsAre("17/13 y", "17/14 n", "17/13 y", "17/14 n", "17/13 y"));
}

TEST_F(ChatControllerTest, ATabThatIsNotShownIsMarkedUnlessTheMessageIsQuiet) {
  // Taken first so the checks below see only the redraws the new lines cause. A quiet line on a
  // hidden tab neither marks it nor asks for a redraw. A loud one does both. A line on the shown
  // tab redraws without a mark, and selecting a tab clears its mark.
  chat_.TakeRedraw();
  chat_.AddGroupLine(11, 0, "Ann", "quiet", true);
  EXPECT_FALSE(chat_.Marked(kChatGroup));
  EXPECT_FALSE(chat_.TakeRedraw());
  chat_.AddGroupLine(11, 0, "Ann", "loud", false);
  EXPECT_TRUE(chat_.Marked(kChatGroup));
  EXPECT_TRUE(chat_.TakeRedraw());
  chat_.AddLocalLine(0, 0, "Ann", "shown", true);
  EXPECT_FALSE(chat_.Marked(kChatLocal));
  EXPECT_TRUE(chat_.TakeRedraw());
  chat_.SelectGroupTab();
  EXPECT_FALSE(chat_.Marked(kChatGroup));
}

TEST_F(ChatControllerTest, TheGlobalTabSkipsLinesItHoldsOnlyWhenAsked) {
  // With the last argument true, the second "Ann  hi" matches the line already held and is
  // skipped. Bob's line and the final call with false are kept.
  chat_.AddGlobalLine(4, 0, "Ann", "hi", false, true);
  chat_.AddGlobalLine(4, 0, "Ann", "hi", false, true);
  chat_.AddGlobalLine(4, 0, "Bob", "hi", false, true);
  chat_.AddGlobalLine(4, 0, "Ann", "hi", false, false);
  EXPECT_EQ(Texts(kChatGlobal), (std::vector<std::string>{"Ann  hi", "Bob  hi", "Ann  hi"}));
}

TEST_F(ChatControllerTest, PrivatePartnersCompareWithoutCase) {
  // "bob" matches "Bob" without case and reuses its tab, so the second slot stays free.
  // PrivateTabOf returns the slot index, and −1 when nothing matches.
  chat_.OpenPrivateTab("Bob");
  chat_.OpenPrivateTab("bob");
  EXPECT_EQ(chat_.Partner(kChatPrivate1), "Bob");
  EXPECT_EQ(chat_.Partner(kChatPrivate2), "");
  EXPECT_EQ(chat_.PrivateTabOf("BOB"), 0);
  // A free slot is no partner.
  EXPECT_EQ(chat_.PrivateTabOf(""), -1);
  chat_.OpenPrivateTab("Cid");
  chat_.OpenPrivateTab("Dee");
  EXPECT_EQ(chat_.PrivateTabOf("cid"), 1);
  EXPECT_EQ(chat_.PrivateTabOf("Dee"), -1);

  chat_.AddPrivateLine(0, 0, "Bob", "one", false);
  chat_.AddPrivateLine(-1, 0, "Dee", "none", false);
  chat_.MouseDown(200, 440, false);  // private tab 1
  EXPECT_EQ(chat_.CurrentTab(), kChatPrivate1);
  // Closing the shown private tab empties its partner and lines and shows the second private tab.
  chat_.MouseDown(130, 440, false);  // its close box
  EXPECT_EQ(chat_.Partner(kChatPrivate1), "");
  EXPECT_TRUE(chat_.Lines(kChatPrivate1).empty());
  EXPECT_EQ(chat_.CurrentTab(), kChatPrivate2);
  chat_.ClosePrivateTab(2);
  EXPECT_EQ(chat_.CurrentTab(), kChatLocal);
  // A press on a free private tab does nothing.
  chat_.MouseDown(200, 440, false);
  EXPECT_EQ(chat_.CurrentTab(), kChatLocal);
  chat_.ClosePrivateTab(0);
  EXPECT_EQ(chat_.CurrentTab(), kChatLocal);
}

TEST_F(ChatControllerTest, DrunkForAHundredTicksWithEmotesOnlyOnMultiplesOfFive) {
  // Random value 0 out of bound 10 makes an emote 11 on each fifth tick: 20 over the 100 ticks,
  // and drunkenness ends on the hundredth. Value 4 gives no emote in 200 ticks, and a negative
  // SetDrunk ends it at once.
  random_.values = {0};
  chat_.SetDrunk(0);
  for (int tick = 1; tick <= 99; ++tick) {
    chat_.Tick();
    ASSERT_TRUE(chat_.IsDrunk()) << tick;
  }
  chat_.Tick();
  EXPECT_FALSE(chat_.IsDrunk());
  EXPECT_EQ(emotes_.emotes, std::vector<int>(20, 11));
  EXPECT_EQ(random_.bounds, std::vector<int>(20, 10));

  random_.values = {4};
  emotes_.emotes.clear();
  chat_.SetDrunk(1);
  for (int tick = 0; tick < 200; ++tick) chat_.Tick();
  EXPECT_TRUE(emotes_.emotes.empty());
  chat_.SetDrunk(-20);
  EXPECT_FALSE(chat_.IsDrunk());
}

TEST_F(ChatControllerTest, ClearEmptiesTheTabsButKeepsMarksChannelAndDrunkenness) {
  chat_.OpenPrivateTab("Bob");
  chat_.AddGroupLine(11, 0, "Ann", "hi", false);
  AddLocals(20);
  chat_.SelectGlobalTab();
  chat_.MouseDown(580, 440, false);
  chat_.SetDrunk(2);
  // Clear empties lines and partners and shows the local tab, following at scroll 0 with the bar
  // at 50, with no redraw pending. Marks, the global channel and drunkenness survive.
  chat_.Clear();
  EXPECT_TRUE(chat_.Lines(kChatLocal).empty());
  EXPECT_EQ(chat_.Partner(kChatPrivate1), "");
  EXPECT_EQ(chat_.CurrentTab(), kChatLocal);
  EXPECT_TRUE(chat_.Following());
  EXPECT_EQ(chat_.GetScroll(), 0);
  EXPECT_EQ(chat_.GetScrollBar(), 50);
  EXPECT_FALSE(chat_.TakeRedraw());
  EXPECT_TRUE(chat_.Marked(kChatGroup));
  EXPECT_TRUE(chat_.GlobalOpen());
  EXPECT_TRUE(chat_.IsDrunk());
}

}  // namespace
}  // namespace ui
