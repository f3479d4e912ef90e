// The guild window: what each page's entries and marked line do in and out
// of a guild, the buttons and the back map, the marked line of wrapped
// texts, scrolling and the window drag.

#include "windows/guild_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixture_window.h"
#include "guild_fakes.h"
#include "item_fixtures.h"
#include "shop_fakes.h"
#include "ui/edits.h"
#include "windows/shared_graphics.h"

namespace windows {
namespace {

using namespace fixtures;

constexpr std::int32_t kNpc = 31;
// The window opens at kHome, and every press below is placed relative to this corner.
constexpr std::int32_t kX = GuildController::kHome.x;
constexpr std::int32_t kY = GuildController::kHome.y;

// A point inside menu entry r, and inside screen line i of a text page.
platform::Point Entry(std::int32_t r) {
  // Menu entries start 60 px below the corner and are 37 px apart; x 120 is inside all of them.
  return {kX + 120, kY + 60 + 37 * r};
}
platform::Point Line(std::int32_t i) {
  // Text lines start 47 px down and are 16 px high; +8 hits the middle of line i.
  return {kX + 120, kY + 47 + 16 * i + 8};
}

enum class Member { kOutsider, kRank1, kRank2 };

// The guild window over fakes, open on its menu page.
struct Harness {
  explicit Harness(Member member = Member::kOutsider) {
    // Members get tag "QV" at rank 1 or 2; the tag shows up at the end of some menu requests.
    if (member != Member::kOutsider)
      guild.SetGuild("QV", "Quarry", "Boss", member == Member::kRank1 ? 1 : 2);
    // The popups type into the same edits the window gets, so tests can type into form and input
    // boxes.
    popups.Connect({&edits, nullptr, nullptr, nullptr});
    GuildServices s;
    s.member = &guild;
    s.inventory = &inventory;
    // The fake inventory also serves as the purse, so gold set in held counts for the deposit
    // check.
    s.purse = &inventory;
    s.items = &items;
    s.requests = &recorder.requests;
    s.popups = &popups;
    s.edits = &edits;
    s.sfx = &sfx;
    s.measurer = &measurer;
    s.graphics = &graphics;
    s.excludeOthers = [this] { log.push_back("exclude"); };
    s.setInventoryListReady = [this] { log.push_back("list ready"); };
    s.text = Text;
    s.pairedText = Paired;
    s.disableTyping = [this] { log.push_back("typing off"); };
    window = std::make_unique<GuildController>(std::move(s));
    // Registered before Open, so opening creates and loads the shared surfaces.
    graphics.AddUser(*window);
    window->Open("T178", kNpc);
    log.clear();
  }

  void Press(platform::Point at) {
    window->MouseDown(at.x, at.y, false);
    window->MouseUp();
  }
  // A text page whose first line is marked.
  void OnTextPage(std::int32_t page) {
    window->ClearText();
    window->SetPage(page);
    window->AddLine("*act", true);
  }
  // What the last press led to, in the order a player would notice it.
  std::string Outcome() const {
    // Popups are checked in a fixed order, message, input, form, amount, before any request, and
    // the page is the fallback when nothing else happened.
    if (popups.message.open)
      return "box " + std::to_string(popups.message.purpose) + " " + popups.message.caption;
    if (popups.input.open) return "input " + std::to_string(popups.input.purpose);
    if (popups.form.open) return "form " + std::to_string(popups.form.purpose);
    if (popups.amount.open) return "amount " + std::to_string(popups.amount.purpose);
    const std::vector<std::string> sent = recorder.sink.Lines();
    // Keeps only the family/action part before the first blank, e.g. "sent 39/9".
    if (!sent.empty()) return "sent " + sent.front().substr(0, sent.front().find(' '));
    return "page " + std::to_string(window->Page());
  }

  std::vector<std::string> log;
  test_support::LoggingSfx sfx{log};
  FakeOwnGuild guild;
  FakeShopInventory inventory;
  world::ItemValues items = Items();
  test_support::RequestRecorder recorder;
  ui::Edits edits{0};
  ui::GamePopups popups;
  FixedWidthMeasurer measurer;
  // The three hooks log when surfaces are created, loaded and freed.
  SharedGraphics graphics{{[this] { log.push_back("create"); }, [this] { log.push_back("load"); },
                           [this] { log.push_back("free"); }}};
  std::unique_ptr<GuildController> window;
};

TEST(GuildWindowTest, EveryMenuEntryActsByTheOwnMembership) {
  struct Case {
    std::int32_t page;
    std::int32_t entry;
    Member member;
    std::string outcome;
  };
  // On page 0 an outsider's first three entries lead to pages 3, 1 and 2; entry 3 answers an
  // outsider with a message box of purpose 0, while a rank 2 member sends a 39/9 request.
  const std::vector<Case> cases = {
      {0, 0, Member::kOutsider, "page 3"},  {0, 1, Member::kOutsider, "page 1"},
      {0, 2, Member::kOutsider, "page 2"},  {0, 3, Member::kOutsider, "box 0 P72a"},
      {0, 3, Member::kRank2, "sent 39/9"},  {1, 0, Member::kRank1, "page 4"},
      {1, 1, Member::kOutsider, "page 5"},  {1, 2, Member::kOutsider, "page 6"},
      {1, 2, Member::kRank2, "box 0 P71a"}, {3, 0, Member::kRank1, "input 2"},
      {3, 1, Member::kOutsider, "input 5"},
  };
  std::vector<Case> officerCases;
  // Page 2 holds five officer entries: outsiders and rank 2 members only get message boxes, and
  // rank 1 gets these outcomes by entry.
  const std::string officer[] = {"sent 39/9", "sent 39/9", "page 12", "page 9", "page 10"};
  for (std::int32_t e = 0; e < 5; ++e) {
    officerCases.push_back({2, e, Member::kOutsider, "box 0 P72a"});
    officerCases.push_back({2, e, Member::kRank2, "box 0 P73a"});
    officerCases.push_back({2, e, Member::kRank1, officer[e]});
  }
  // Both tables go through the same checks.
  for (const std::vector<Case>* list :
       std::initializer_list<const std::vector<Case>*>{&cases, &officerCases})
    for (const Case& c : *list) {
      SCOPED_TRACE(testing::Message() << "page " << c.page << " entry " << c.entry << " member "
                                      << static_cast<int>(c.member));
      // A fresh harness per case, so no popup or request carries over.
      Harness h(c.member);
      h.window->SetPage(c.page);
      h.Press(Entry(c.entry));
      EXPECT_EQ(h.Outcome(), c.outcome);
      // No menu entry closes the window.
      EXPECT_EQ(h.window->IsOpen(), true);
    }
}

TEST(GuildWindowTest, TheMenuRequestsCarryTheWindowNumberAndTheOwnTag) {
  Harness h(Member::kRank1);
  // Entry 3 of page 0 sends the NPC and the choice 3; page 2's entries 0 and 1 send choices 1 and
  // 2 followed by the tag "QV".
  h.Press(Entry(3));
  h.window->SetPage(2);
  h.Press(Entry(0));
  h.Press(Entry(1));
  EXPECT_EQ(h.recorder.sink.Lines(),
            (std::vector<std::string>{Request(39, 9, {{4, kNpc}, {2, 3}}),
                                      Request(39, 9, {{4, kNpc}, {2, 1}}) + "QV",
                                      Request(39, 9, {{4, kNpc}, {2, 2}}) + "QV"}));
}

// Every marked line sounds first and ends the press, also where it does
// nothing (pages 7 and 15): no scroll and no window drag follow.
TEST(GuildWindowTest, EachMarkedLineActsByTheOwnMembershipAfterTheLinkSound) {
  struct Case {
    std::int32_t page;
    Member member;
    std::string outcome;
  };
  const std::vector<Case> cases = {
      {4, Member::kOutsider, "form 2"},    {4, Member::kRank1, "box 0 P71a"},
      {5, Member::kRank2, "box 12 P80a"},  {5, Member::kOutsider, "box 0 P72a"},
      {6, Member::kOutsider, "form 1"},    {6, Member::kRank2, "box 0 P71a"},
      {8, Member::kRank1, "input 3"},      {9, Member::kRank1, "input 4"},
      {10, Member::kRank1, "box 14 P92a"}, {11, Member::kRank1, "amount 11"},
      {12, Member::kRank1, "form 4"},      {7, Member::kRank1, "page 7"},
      {15, Member::kRank1, "page 15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Harness h(c.member);
    // 5000 gold keeps the deposit page from being refused for lack of gold.
    h.inventory.held[kGold] = 5000;
    h.OnTextPage(c.page);
    h.log.clear();
    h.window->MouseDown(Line(0).x, Line(0).y, false);
    // The move after the press checks that no window drag started: the corner must stay at home.
    h.window->MouseMove(Line(0).x + 40, Line(0).y + 30);
    h.window->MouseUp();
    EXPECT_EQ(h.Outcome(), c.outcome);
    ASSERT_FALSE(h.log.empty());
    EXPECT_EQ(h.log.front(), "sound 4");
    EXPECT_EQ(h.window->Corner(), (platform::Point{kX, kY}));
  }
}

TEST(GuildWindowTest, TheFormsAndBoxesOpenWithTheirCaptionsAndFields) {
  Harness h(Member::kOutsider);
  h.OnTextPage(6);
  h.Press(Line(0));
  // The guild form for an outsider on page 6 has three fields of at most 3, 24 and 240 characters,
  // the first raised to capitals.
  EXPECT_EQ(h.popups.form.count, 3);
  EXPECT_EQ(h.popups.form.caption, "T189");
  EXPECT_EQ(h.popups.form.text, "T217");
  EXPECT_EQ(h.popups.form.fields[0].label, "T218");
  EXPECT_EQ(h.popups.form.fields[0].maxLength, 3);
  EXPECT_EQ(h.popups.form.fields[0].caseRule, ui::kCaseUpper);
  EXPECT_EQ(h.popups.form.fields[1].label, "T219");
  EXPECT_EQ(h.popups.form.fields[1].maxLength, 24);
  EXPECT_EQ(h.popups.form.fields[2].label, "T220");
  EXPECT_EQ(h.popups.form.fields[2].maxLength, 240);

  // The rank form's second box takes one digit from 1 to 9.
  Harness rank(Member::kRank1);
  rank.OnTextPage(12);
  rank.Press(Line(0));
  EXPECT_EQ(rank.popups.form.caption, "T194");
  EXPECT_EQ(rank.popups.form.fields[1].label, "T253");
  rank.edits.Focus(ui::kFirstFormEdit + 1);
  // Typing "0" is expected to leave "1" in the rank field.
  rank.edits.TypeText("0");
  EXPECT_EQ(rank.edits.GetText(ui::kFirstFormEdit + 1), "1");
}

TEST(GuildWindowTest, TheTagBoxesTakeThreeCapitalLettersWithoutBlanks) {
  for (const std::int32_t entry : {0, 1}) {
    Harness h;
    h.window->SetPage(3);
    h.Press(Entry(entry));
    EXPECT_EQ(h.popups.input.caption, "T228");
    h.edits.Focus(ui::kInputBoxEdit);
    // Typed one character at a time: q and v are raised, the blank and the 1 are dropped, x makes
    // the third letter, and z is refused at the limit: "QVX".
    for (const char c : std::string("q v1xz")) h.edits.TypeText(std::string(1, c));
    EXPECT_EQ(h.edits.GetText(ui::kInputBoxEdit), "QVX");
  }
}

TEST(GuildWindowTest, TheDepositNeedsAThousandGoldHeld) {
  for (const std::int32_t held : {999, 1000}) {
    SCOPED_TRACE(held);
    Harness h(Member::kRank2);
    h.inventory.held[kGold] = held;
    h.OnTextPage(11);
    h.Press(Line(0));
    // 999 gold is refused with a message box and no amount box opens.
    if (held < 1000) {
      EXPECT_EQ(h.popups.message.caption, "P97a");
      EXPECT_EQ(h.popups.message.text, "P97b I1");
      EXPECT_EQ(h.popups.amount.open, 0);
    } else {
      // At 1000 the amount box opens for the gold item and the inventory list is flagged ready as
      // the last logged step.
      EXPECT_EQ(h.popups.amount.maximum, 1000);
      EXPECT_EQ(h.popups.amount.value1, kGold);
      EXPECT_EQ(h.log.back(), "list ready");
    }
  }
}

TEST(GuildWindowTest, TheButtonsCloseOrGoBackByThePage) {
  struct Case {
    std::int32_t page;
    std::int32_t x;
    std::string outcome;  // "closed" or the page after the press
  };
  // All presses are on the button row at y 260. On page 0 the close zone spans x 92..182; on page
  // 6 presses at 144 and 234 close while 139 does not. Other pages go back: 11, 1 and 3 to page 0;
  // 5 and 4 to 1; 12, 10, 9 and 8 to 2; 15 and 7 to 3.
  const std::vector<Case> cases = {
      {0, 92, "closed"},   {0, 182, "closed"}, {0, 91, "page 0"},  {0, 183, "page 0"},
      {11, 100, "page 0"}, {15, 48, "page 3"}, {9, 138, "page 2"}, {5, 60, "page 1"},
      {4, 60, "page 1"},   {7, 60, "page 3"},  {12, 60, "page 2"}, {10, 60, "page 2"},
      {8, 60, "page 2"},   {1, 60, "page 0"},  {3, 60, "page 0"},  {6, 144, "closed"},
      {6, 234, "closed"},  {6, 139, "page 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " x " << c.x);
    Harness h;
    h.OnTextPage(c.page);
    h.Press({kX + c.x, kY + 260});
    EXPECT_EQ(h.window->IsOpen() ? "page " + std::to_string(h.window->Page()) : "closed",
              c.outcome);
    if (c.outcome == "closed") {
      // Closing plays sound 3 and frees the surfaces, in that order.
      EXPECT_EQ(h.log, (std::vector<std::string>{"sound 3", "free"}));
    }
  }
}

TEST(GuildWindowTest, GoingBackEmptiesThePageAndTheMenuIsNotClosedByTheSamePress) {
  Harness h;
  h.OnTextPage(4);
  // x 120 on page 1 goes back to page 0, and x 120 also lies in page 0's close zone, yet the
  // window must stay open.
  h.Press({kX + 120, kY + 260});
  EXPECT_TRUE(h.window->IsOpen());
  EXPECT_EQ(h.window->Page(), 1);
  EXPECT_TRUE(h.window->Lines().empty());
  // Going back is expected to empty the lines and play only sound 3.
  EXPECT_EQ(h.log, std::vector<std::string>{"sound 3"});
}

TEST(GuildWindowTest, TheMarkedLineIsTheFirstLineOfAWrappedStarText) {
  Harness h;
  h.window->ClearText();
  h.window->SetPage(9);
  h.window->AddLine("plain", true);
  // 30 characters of 10 px wrap into two lines.
  h.window->AddLine("*aaaa bbbb cccc dddd eeee ffff", false);
  ASSERT_EQ(h.window->Lines().size(), 4u);
  EXPECT_EQ(h.window->MarkedLine(), 2);
  h.Press(Line(3));
  EXPECT_EQ(h.Outcome(), "page 9");
  h.Press(Line(0));
  EXPECT_EQ(h.Outcome(), "page 9");
  h.Press(Line(2));
  EXPECT_EQ(h.Outcome(), "input 4");
}

TEST(GuildWindowTest, APageWithoutAStarTextActsOnItsFirstLine) {
  Harness h(Member::kRank1);
  // As rank 1, entry 2 of page 0 leads to page 2 and its entry 3 to page 9.
  h.Press(Entry(2));
  h.Press(Entry(3));  // page 9 of the sample texts, none marked
  ASSERT_EQ(h.window->Page(), 9);
  EXPECT_EQ(h.window->MarkedLine(), 0);
  EXPECT_EQ(h.window->Lines().front(), "T203");
  h.Press(Line(0));
  EXPECT_EQ(h.Outcome(), "input 4");
}

TEST(GuildWindowTest, TextPagesJoinTheirTextsAsTheTableSays) {
  Harness h;
  h.Press(Entry(1));
  h.Press(Entry(2));
  // Page 6 shows each text followed by an empty line.
  EXPECT_EQ(h.window->Lines(), (std::vector<std::string>{"T189", "", "T213", "", "T214", "",
                                                         "T215 I1", "", "T216", ""}));
  h.Press({kX + 60, kY + 260});
  h.Press(Entry(0));
  EXPECT_EQ(h.window->Lines()[4], "T206 T207");
}

TEST(GuildWindowTest, APressOnAnEntryStartsNoDragButOneBesideTheEntriesDoes) {
  Harness h;
  h.window->SetPage(3);
  // A press on an entry opens its box and starts no drag.
  h.window->MouseDown(kX + 120, kY + 60, false);
  h.window->MouseMove(kX + 150, kY + 90);
  EXPECT_EQ(h.window->Corner(), (platform::Point{kX, kY}));
  h.window->MouseUp();
  // The input box from the first press is closed by hand so Outcome reports the page again.
  h.popups.input.open = 0;
  // Entry 2 of page 3 does not exist: the press drags the window.
  h.window->MouseDown(kX + 120, kY + 60 + 37 * 2, false);
  // The window stops at y 19.
  h.window->MouseMove(kX + 150, kY + 60 + 37 * 2 + 5);
  EXPECT_EQ(h.window->Corner(), (platform::Point{kX + 30, 19}));
  EXPECT_EQ(h.Outcome(), "page 3");
}

// At x 258 the press grabs the thumb; on a menu page it moves with the mouse without scrolling
// anything.
TEST(GuildWindowTest, TheThumbMovesOnAMenuPageWithoutScrolling) {
  Harness h;
  h.window->MouseDown(kX + 258, kY + 60, false);
  h.window->MouseMove(kX + 258, kY + 160);
  EXPECT_EQ(h.window->GetThumbOffset(), 100);
  EXPECT_EQ(h.window->GetScrollTop(), 0);
  // The move to y 229 would put the thumb at 169, but it stops at 152.
  h.window->MouseMove(kX + 258, kY + 229);
  EXPECT_EQ(h.window->GetThumbOffset(), 152);
  EXPECT_EQ(h.window->Corner(), (platform::Point{kX, kY}));
}

TEST(GuildWindowTest, ATextPageScrollsOverItsLinesBeyondTwelve) {
  Harness h;
  h.OnTextPage(8);
  // One marked line, its following line and 18 more make 20 lines; with 12 shown, the top can
  // reach 8.
  for (int i = 0; i < 18; ++i) h.window->AddLine("line", false);
  ASSERT_EQ(h.window->Lines().size(), 20u);
  h.window->ScrollUp();
  EXPECT_EQ(h.window->GetScrollTop(), 0);
  // Ten steps down stop at the top limit of 8, with the thumb at its end of 152.
  for (int i = 0; i < 10; ++i) h.window->ScrollDown();
  EXPECT_EQ(h.window->GetScrollTop(), 8);
  EXPECT_EQ(h.window->GetThumbOffset(), 152);
  // The marked line 0 is scrolled away: screen line 0 shows line 8.
  h.Press(Line(0));
  EXPECT_EQ(h.Outcome(), "page 8");
}

TEST(GuildWindowTest, TheHoverFollowsRowsAndLinesAndClearTextLightsTheFirst) {
  Harness h;
  // Page 0 has an entry 3, so the hover row is 3.
  h.window->MouseMove(Entry(3).x, Entry(3).y);
  EXPECT_EQ(h.window->HoverRow(), 3);
  h.window->SetPage(1);
  // Page 1 has no entry 3, so nothing is hovered.
  h.window->MouseMove(Entry(3).x, Entry(3).y);
  EXPECT_EQ(h.window->HoverRow(), -1);
  // ClearText lights the first line, so the hover row is 0 before any move.
  h.OnTextPage(4);
  EXPECT_EQ(h.window->HoverRow(), 0);
  h.window->MouseMove(Line(1).x, Line(1).y);
  EXPECT_EQ(h.window->HoverRow(), 1);
  h.window->MouseMove(Line(5).x, Line(5).y);  // two lines only
  EXPECT_EQ(h.window->HoverRow(), -1);
  // x 60 on the button row is the back button, and x 150 the close button; hovering one turns the
  // other off.
  h.window->MouseMove(kX + 60, kY + 260);
  EXPECT_TRUE(h.window->BackHover());
  h.window->MouseMove(kX + 150, kY + 260);
  EXPECT_TRUE(h.window->CloseHover());
  EXPECT_FALSE(h.window->BackHover());
}

TEST(GuildWindowTest, OpeningClearsTheOthersAndStartsOnTheMenuAndClosingFreesTheSurfaces) {
  Harness h;
  h.OnTextPage(11);
  h.window->SetBalance(500);
  // Opening again, even on a text page with a balance, clears the other windows and loads the
  // surfaces, and resets to the menu page with balance 0, no lines and the new NPC.
  h.window->Open("T178", 44);
  EXPECT_EQ(h.log, (std::vector<std::string>{"exclude", "create", "load"}));
  EXPECT_EQ(h.window->Page(), 0);
  EXPECT_EQ(h.window->Balance(), 0);
  EXPECT_TRUE(h.window->Lines().empty());
  EXPECT_EQ(h.window->NpcId(), 44);
  // Closing clears the NPC back to -1.
  h.window->Close();
  EXPECT_EQ(h.window->NpcId(), -1);
  EXPECT_FALSE(h.window->IsOpen());
}

}  // namespace
}  // namespace windows
