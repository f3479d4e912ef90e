/*
 * Runs one GameHover tick at a time and checks where the hover went. Its services are callbacks
 * that record their own names, so Hover returns the order of the player-menu, map and panel
 * hovers. Two fixture windows are attached to a window set that shares the popups, which lets
 * tests open windows or popups. The tests then check which window saw the move, which button lit
 * and how many redraws were raised.
 */
#include "input/game_hover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/game_popups.h"
#include "windows/fixture_window.h"
#include "windows/game_window_set.h"

namespace input {
namespace {

class GameHoverTest : public ::testing::Test {
 protected:
  GameHoverTest() {
    set_.Attach(windows::kTrade, &trade_);
    set_.Attach(windows::kCaptcha, &captcha_);
  }
  GameHoverServices Services() {
    GameHoverServices s;
    s.popups = &popups_;
    s.windows = &set_;
    // Counts redraw requests, so a test can tell a hover that changes a button's lit state from
    // one that leaves it as it was.
    s.raiseViewportRedraw = [this] { ++redraws_; };
    s.playerMenuHover = [this](std::int32_t, std::int32_t) { calls_.push_back("menu"); };
    // Inclusive bounds: (300, 200) lies inside, and (300, 400) fails y <= 308.
    s.insideView = [](std::int32_t x, std::int32_t y) {
      return x >= 9 && x <= 629 && y >= 8 && y <= 308;
    };
    s.mapHover = [this](std::int32_t, std::int32_t) { calls_.push_back("map"); };
    s.panelHover = [this](std::int32_t, std::int32_t) { calls_.push_back("panel"); };
    return s;
  }
  std::vector<std::string> Hover(std::int32_t x, std::int32_t y) {
    calls_.clear();
    hover_.HoverTick(x, y);
    return calls_;
  }

  ui::GamePopups popups_;
  // Built from popups_, so popups_ has to stay declared above it.
  windows::GameWindowSet set_{popups_};
  windows::FixtureWindow trade_, captcha_;
  std::vector<std::string> calls_;
  int redraws_ = 0;
  // Declared last because members are built in declaration order, and Services() takes the
  // addresses of popups_ and set_.
  GameHover hover_{Services()};
};

using Calls = std::vector<std::string>;

TEST_F(GameHoverTest, TheMapFollowsThePointerOnlyWhileNothingIsOpen) {
  EXPECT_EQ(Hover(300, 200), (Calls{"menu", "map", "panel"}));
  // Below the view the map hover is skipped, while the menu and panel hovers still run.
  EXPECT_EQ(Hover(300, 400), (Calls{"menu", "panel"}));
  captcha_.frame.open = 1;
  EXPECT_EQ(Hover(300, 200), (Calls{"menu", "panel"}));
  EXPECT_EQ(captcha_.moves, 1);
}

TEST_F(GameHoverTest, TheTradeWindowGetsTheHoverBeforeTheCaptcha) {
  captcha_.frame.open = 1;
  trade_.frame.open = 1;
  Hover(300, 200);
  EXPECT_EQ(trade_.moves, 1);
  EXPECT_EQ(captcha_.moves, 0);
}

TEST_F(GameHoverTest, AButtonLightsInsideItsZoneAndRedrawsOnlyOnAChange) {
  popups_.ShowMessage(3, 2, "", "");
  const std::int32_t px = popups_.message.x;
  const std::int32_t py = popups_.message.y;
  Hover(px + 183, py + 90);
  EXPECT_EQ(popups_.message.hoverRight, 0);
  EXPECT_EQ(popups_.message.hoverLeft, 0);
  EXPECT_EQ(redraws_, 0);
  // x + 183 lay one pixel left of the right button's zone; x + 184 is its first column, and
  // entering it raises the first redraw.
  Hover(px + 184, py + 90);
  EXPECT_EQ(popups_.message.hoverRight, 1);
  Hover(px + 272, py + 109);
  // Still inside the same button, so no new redraw is raised.
  EXPECT_EQ(redraws_, 1);
  Hover(px + 179, py + 83);
  EXPECT_EQ(popups_.message.hoverRight, 0);
  EXPECT_EQ(popups_.message.hoverLeft, 1);
  // Crossing to the left button clears one flag and sets the other, two changes for a total of
  // three redraws.
  EXPECT_EQ(redraws_, 3);
}

TEST_F(GameHoverTest, AQuestionUnderAMessageBoxKeepsItsHoverButAWindowDoesNot) {
  trade_.frame.open = 1;
  popups_.OpenQuestion(3, 2, "", "");
  popups_.message.open = 1;
  Hover(popups_.question.x + 200, popups_.question.y + 150);
  EXPECT_EQ(popups_.question.hoverRight, 1);
  EXPECT_EQ(trade_.moves, 0);
}

TEST_F(GameHoverTest, AFormOfThreeFieldsHasItsButtonsFortySixPixelsHigher) {
  popups_.form.open = 1;
  for (const std::int32_t count : {5, 3}) {
    popups_.form.count = count;
    // With three fields the left button's top row moves up from y + 194 to y + 148; the loop
    // checks that row and the one above it.
    const std::int32_t top = popups_.form.y + 194 - (count == 3 ? 46 : 0);
    Hover(popups_.form.x + 73, top);
    EXPECT_EQ(popups_.form.hoverLeft, 1) << count;
    Hover(popups_.form.x + 73, top - 1);
    EXPECT_EQ(popups_.form.hoverLeft, 0) << count;
  }
}

}  // namespace
}  // namespace input
