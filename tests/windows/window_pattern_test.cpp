#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ui/game_popups.h"
#include "windows/fixture_window.h"
#include "windows/game_window_set.h"
#include "windows/shared_graphics.h"
#include "windows/text_wrap.h"
#include "windows/window_lines.h"

namespace windows {
namespace {

// Press, move and release as the input handling calls them.
void Drag(FixtureWindow& w, platform::Point from, platform::Point to) {
  w.MouseDown(from.x, from.y, false);
  w.MouseMove(to.x, to.y);
  w.MouseUp();
}

TEST(WindowFrameTest, ADraggedWindowStopsAtTheLeftAndTopAndOnePixelPastItsLimits) {
  struct Case {
    platform::Point to;
    platform::Point corner;
  };
  // Grabbed at (150, 110), 50 and 10 inside the corner.
  for (const Case& c :
       {Case{{0, 0}, {10, 8}}, Case{{600, 400}, {358, 74}}, Case{{407, 83}, {357, 73}},
        Case{{408, 84}, {358, 74}}, Case{{61, 19}, {11, 9}}}) {
    FixtureWindow w;
    Drag(w, {150, 110}, c.to);
    EXPECT_EQ(w.Corner(), c.corner) << c.to.x << "," << c.to.y;
    EXPECT_EQ(w.frame.dragging, 0);
  }
}

TEST(WindowFrameTest, APressOnAControlNeverStartsADragAndOneOnEmptyAreaDoes) {
  FixtureWindow w;
  w.MouseDown(100 + 20, 100 + 100, false);
  EXPECT_EQ(w.buttonPresses, 1);
  EXPECT_EQ(w.frame.dragging, 0);
  // Both edges of the window are on it.
  w.MouseDown(100 + 200, 100 + 150, false);
  EXPECT_EQ(w.frame.dragging, 1);
  EXPECT_EQ(w.frame.grabX, 200);
  w.MouseUp();
  w.MouseDown(100 + 201, 100 + 10, false);
  EXPECT_EQ(w.frame.dragging, 0);
}

TEST(WindowFrameTest, AHoverByteChangesOnlyOnce) {
  std::uint8_t hover = 0;
  EXPECT_TRUE(WindowFrame::SetHover(hover, true));
  EXPECT_FALSE(WindowFrame::SetHover(hover, true));
  EXPECT_TRUE(WindowFrame::SetHover(hover, false));
}

TEST(ScrollBarTest, WithExactlyTheShownLinesNeitherArrowScrolls) {
  FixtureWindow w;
  w.lines = 12;
  w.MouseDown(100 + 185, 100 + 115, false);
  w.MouseDown(100 + 185, 100 + 25, false);
  EXPECT_EQ(w.bar.firstLine, 0);
  EXPECT_EQ(w.bar.thumbPos, 0);
}

TEST(ScrollBarTest, OneLineMoreThanShownPutsTheThumbAtTheTrackEndInOneStep) {
  ScrollBar bar(12);
  EXPECT_TRUE(bar.ScrollDown(13));
  EXPECT_EQ(bar.firstLine, 1);
  EXPECT_EQ(bar.thumbPos, 152);
  EXPECT_FALSE(bar.ScrollDown(13));
  EXPECT_TRUE(bar.ScrollUp(13));
  EXPECT_EQ(bar.thumbPos, 0);
}

TEST(ScrollBarTest, AnArrowHeldForOneSecondScrollsFiveLines) {
  FixtureWindow w;
  w.lines = 40;
  w.MouseDown(100 + 185, 100 + 115, false);
  EXPECT_EQ(w.bar.firstLine, 1);
  for (int tick = 1; tick <= 8; ++tick) {
    w.Tick();
    EXPECT_EQ(w.bar.firstLine, tick < 5 ? 1 : tick - 3) << "tick " << tick;
  }
  // The release reaches the window closed or not and ends the repeat.
  w.frame.open = 0;
  w.MouseUp();
  w.Tick();
  EXPECT_EQ(w.bar.firstLine, 5);
}

TEST(ScrollBarTest, TheDraggedThumbMovesTheListOverItsTrack) {
  FixtureWindow w;
  w.lines = 28;
  // The thumb's 16 rows from the track's top, both ends on it.
  w.MouseDown(100 + 170, 100 + 36 + 15, false);
  ASSERT_EQ(w.bar.thumbDragging, 1);
  EXPECT_EQ(w.frame.dragging, 0);
  w.MouseMove(0, 100 + 36 + 15 + 76);
  EXPECT_EQ(w.bar.thumbPos, 76);
  EXPECT_EQ(w.bar.firstLine, 8);
  w.MouseMove(0, 900);
  EXPECT_EQ(w.bar.thumbPos, 152);
  EXPECT_EQ(w.bar.firstLine, 16);
  w.MouseMove(0, 0);
  EXPECT_EQ(w.bar.thumbPos, 0);
  EXPECT_EQ(w.bar.firstLine, 0);
  EXPECT_EQ(w.bar.RowAt(100 + 40 + 37 * 2 + 5, 100, 40), 2);
}

TEST(WindowLinesTest, TextsWrapAfterTheLastBlankThatKeepsTheLineUnder200Pixels) {
  FixedWidthMeasurer measurer;
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const std::string twenty(20, 'a');
  for (const Case& c : {
           // 200 px exactly is one line.
           Case{"aaaaaaaaaaaaaaaaaaaa", {twenty}},
           // The blank stays at the end of its line.
           Case{"aaaaaaaaa aaaaaaaaa aaaa", {"aaaaaaaaa ", "aaaaaaaaa aaaa"}},
           Case{"aaaaaaaaaaaaaaaaaa bbbb", {"aaaaaaaaaaaaaaaaaa ", "bbbb"}},
           // 19 characters and their blank measure 200: no blank keeps the
           // line under the limit.
           Case{"aaaaaaaaaaaaaaaaaaa bbb", {std::string(19, 'a'), " bbb"}},
           // A word of 200 px or more is cut after its last character that fits.
           Case{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                {std::string(19, 'a'), std::string(19, 'a'), "aaaaa"}},
           Case{"ab aaaaaaaaaaaaaaaaaaaaaaa", {"ab ", std::string(19, 'a'), "aaaa"}},
           Case{"", {}},
       }) {
    WindowLines lines;
    lines.AddLine(c.text, measurer);
    EXPECT_EQ(lines.Lines(), c.lines) << c.text;
  }
}

TEST(WindowLinesTest, NothingIsAddedWhileNoTextCanBeMeasured) {
  FixedWidthMeasurer measurer;
  measurer.canMeasure = false;
  WindowLines lines;
  lines.AddLine("text", measurer);
  EXPECT_EQ(lines.Count(), 0);
}

TEST(TextWrapTest, TheTwoLineWrapCutsAtTheBlankBeforeTheLimitAndShowsNoThirdLine) {
  const TextWrap::Measure measure = [](std::string_view t) { return 10 * int(t.size()); };
  struct Case {
    const char* text;
    const char* first;
    const char* second;
    bool wrapped;
  };
  for (const Case& c : {
           Case{"aaaa bbbb", "aaaa bbbb", "", false},
           // A blank reaching the limit ends the line it reaches it in.
           Case{"aaaa bbbb cccc", "aaaa bbbb ", "cccc", true},
           Case{"aaaa bbbbbb cccc", "aaaa ", "bbbbbb ", true},
           Case{"aaaa bbbbbbbb", "aaaa ", "bbbbbbbb", true},
           // A word as wide as the limit is cut where it stops fitting.
           Case{"aaaaaaaaaaaa", "aaaaaaaaa", "aaa", true},
           Case{"aa bbbbbbbbbbbbbbbbbbbbbbbbbbbb", "aa ", "bbbbbbbb", true},
       }) {
    const TextWrap::TwoLines lines = TextWrap::SplitInTwo(c.text, 100, measure);
    EXPECT_EQ(lines.first, c.first) << c.text;
    EXPECT_EQ(lines.second, c.second) << c.text;
    EXPECT_EQ(lines.wrapped, c.wrapped) << c.text;
  }
}

TEST(TextWrapTest, LinesStopAtTheirCountAndAServerTextCannotHangTheWrap) {
  const TextWrap::Measure measure = [](std::string_view t) { return 10 * int(t.size()); };
  const std::vector<std::string> lines = TextWrap::Lines(std::string(1000, 'x'), 254, measure, 6);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::string(25, 'x'));
  // A limit no character fits still takes one character per line.
  EXPECT_EQ(TextWrap::Lines("abc", 5, measure), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(SharedGraphicsTest, AHolderIsFreedOnlyWhenNoOtherUserIsOpen) {
  int creates = 0, loads = 0, frees = 0;
  SharedGraphics holder({[&] { ++creates; }, [&] { ++loads; }, [&] { ++frees; }});
  FixtureWindow shop, trade;
  holder.AddUser(shop);
  holder.AddUser(trade);
  shop.frame.open = 1;
  holder.Take();
  trade.frame.open = 1;
  holder.Take();
  EXPECT_EQ(loads, 2);
  trade.frame.open = 0;
  holder.Release(trade);
  EXPECT_EQ(frees, 0);
  shop.frame.open = 0;
  holder.Release(shop);
  EXPECT_EQ(frees, 1);
}

TEST(WindowOrdersTest, EveryOrderNamesEachOfItsElementsOnce) {
  const auto names = [](auto rows) {
    std::set<int> seen;
    for (const auto row : rows) seen.insert(static_cast<int>(row));
    return seen;
  };
  std::vector<Row> gate, hover, windows;
  for (const GateEntry& e : kGateOrder) gate.push_back(e.row);
  for (const HoverEntry& e : kHoverOrder) hover.push_back(e.row);
  for (int row = 0; row < ui::GameWindows::kRowCount; ++row)
    if (!IsPopup(static_cast<Row>(row))) windows.push_back(static_cast<Row>(row));
  EXPECT_EQ(names(kChainOrder).size(), 30u);
  EXPECT_EQ(names(gate).size(), 30u);
  EXPECT_EQ(names(hover).size(), 30u);
  EXPECT_EQ(names(kReleaseOrder), names(windows));
  // The chain and the hover pass differ only in the trade window and the captcha.
  EXPECT_LT(std::find(kChainOrder.begin(), kChainOrder.end(), kCaptcha),
            std::find(kChainOrder.begin(), kChainOrder.end(), kTrade));
  EXPECT_LT(std::find(hover.begin(), hover.end(), kTrade),
            std::find(hover.begin(), hover.end(), kCaptcha));
  for (int w = 0; w < static_cast<int>(core::GameWindow::Count); ++w) {
    const auto window = static_cast<core::GameWindow>(w);
    EXPECT_EQ(RowOf(window).has_value(), window != core::GameWindow::Priest) << w;
  }
}

class GameWindowSetTest : public ::testing::Test {
 protected:
  GameWindowSetTest() {
    set_.Attach(kTrade, &trade_);
    set_.Attach(kQuest, &quest_);
    set_.Attach(kGuild, &guild_);
    set_.Attach(kShop, &shop_);
  }
  ui::GamePopups popups_;
  GameWindowSet set_{popups_};
  FixtureWindow trade_, quest_, guild_, shop_;
};

TEST_F(GameWindowSetTest, ACarriedItemLetsThePressPastTheDropWindows) {
  trade_.frame.open = 1;
  EXPECT_TRUE(set_.GateOpen(false, false));
  EXPECT_FALSE(set_.GateOpen(true, false));
  quest_.frame.open = 1;
  EXPECT_TRUE(set_.GateOpen(true, false));
  // Inside the chain the trade window takes it by its open byte alone.
  EXPECT_EQ(set_.FirstOpen(kChainOrder), kTrade);
  popups_.amount.open = 1;
  EXPECT_EQ(set_.FirstOpen(kChainOrder), kAmountBox);
  EXPECT_TRUE(set_.AnyOpen());
}

TEST_F(GameWindowSetTest, TicksAndReleasesReachClosedWindows) {
  trade_.lines = quest_.lines = 30;
  trade_.bar.downHeld = 1;
  set_.TickAll();
  EXPECT_EQ(trade_.bar.firstLine, 1);
  set_.ReleaseAll();
  EXPECT_EQ(trade_.releases, 1);
  EXPECT_EQ(quest_.releases, 1);
  EXPECT_EQ(trade_.bar.downHeld, 0);
}

TEST_F(GameWindowSetTest, TheWheelTakesTheFirstTargetOfItsOrder) {
  guild_.lines = shop_.lines = 40;
  shop_.frame.open = 1;
  int formScrolls = 0;
  int inventoryAsked = 0;
  const auto inventory = [&](bool) { return ++inventoryAsked > 1; };
  const auto form = [&](bool) { ++formScrolls; };
  // A short shop tooltip lets the notch go on to the shop's list.
  EXPECT_TRUE(set_.Wheel(false, inventory, form));
  EXPECT_EQ(shop_.bar.firstLine, 1);
  // A long inventory tooltip takes it first.
  EXPECT_TRUE(set_.Wheel(false, inventory, form));
  EXPECT_EQ(shop_.bar.firstLine, 1);
  // An open guild window takes it even at its top.
  guild_.frame.open = 1;
  EXPECT_TRUE(set_.Wheel(true, inventory, form));
  EXPECT_EQ(inventoryAsked, 2);
  popups_.form.open = 1;
  EXPECT_TRUE(set_.Wheel(true, inventory, form));
  EXPECT_EQ(formScrolls, 1);
  popups_.form.open = 0;
  guild_.frame.open = shop_.frame.open = 0;
  EXPECT_FALSE(set_.Wheel(
      true, [](bool) { return false; }, form));
}

}  // namespace
}  // namespace windows
