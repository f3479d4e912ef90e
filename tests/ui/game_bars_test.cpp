/*
 * Tests ui::GameBars, a strip of four bars whose levels run from 0 to 20. Presses in screen zones
 * show a bar's numbers with a countdown or fire a button, and ticks count those numbers down and
 * flag redraws. The fixture connects four callbacks, so sounds, quest and stats calls land in one
 * log and redraws in a counter.
 */
#include "ui/game_bars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GameBarsTest : public ::testing::Test {
 protected:
  GameBarsTest() {
    // The callbacks go in order: a sound with its number, the quest call, the stats call and the
    // redraw. The quest and stats callbacks log fixed labels.
    bars.Connect({[this](std::int32_t n) { log.push_back("sound " + std::to_string(n)); },
                  [this] { log.push_back("quest 18"); }, [this] { log.push_back("stats"); },
                  [this] { ++redraws; }});
  }
  std::vector<std::string> log;
  int redraws = 0;
  ui::GameBars bars;
};

TEST_F(GameBarsTest, LevelsFollowThePercentInFifths) {
  struct Case {
    std::int32_t value;
    std::int32_t maximum;
    std::int32_t level;
  };
  // Each level is the percent over five, truncated, with 99 percent and above full. For example,
  // 1/3 is 33 percent, so 33 / 5 gives 6. A zero maximum or a negative value gives 0. 2e9 of 2.1e9
  // gives 19, so the percent is worked out without 32-bit overflow.
  const Case cases[] = {{0, 100, 0},  {50, 0, 0},     {-5, 100, 0},  {4, 100, 0},
                        {5, 100, 1},  {98, 100, 19},  {99, 100, 20}, {100, 100, 20},
                        {250, 100, 20}, {1, 3, 6},    {2'000'000'000, 2'100'000'000, 19}};
  for (const Case& c : cases) {
    bars.SetFirstLevel(c.value, c.maximum);
    EXPECT_EQ(bars.FirstBarLevel(), c.level) << c.value << "/" << c.maximum;
  }
  // The fourth bar takes a percent directly, so 97 / 5 gives 19.
  bars.SetFourthPercent(97);
  EXPECT_EQ(bars.FourthBarLevel(), 19);
}

TEST_F(GameBarsTest, StartsFullWithARedrawAndNoNumbers) {
  EXPECT_EQ(bars.Levels(), (std::array<std::int32_t, 4>{20, 20, 20, 20}));
  EXPECT_FALSE(bars.AnyShown());
  // TakeRedraw returns the pending flag and clears it, so only the first call after construction
  // is true.
  EXPECT_TRUE(bars.TakeRedraw());
  EXPECT_FALSE(bars.TakeRedraw());
}

TEST_F(GameBarsTest, ASecondPressOnABarHidesItsNumbers) {
  // Each press in the first bar's zone plays sound 13. The first press shows the numbers for 40
  // steps, and the second hides them.
  bars.MouseDown(150, 5, false);
  EXPECT_TRUE(bars.Shown(0));
  EXPECT_EQ(bars.Countdown(0), 40);
  bars.MouseDown(150, 5, false);
  EXPECT_FALSE(bars.Shown(0));
  EXPECT_EQ(log, (std::vector<std::string>{"sound 13", "sound 13"}));
}

TEST_F(GameBarsTest, PressZonesChooseTheBarOrButton) {
  struct Case {
    std::int32_t x;
    std::int32_t y;
    int bar;  // -1 none
  };
  // The zones run from x 99 to 213, 214 to 322, 325 to 433 and 434 to 542, each with y up to 10. x
  // 323 and 324 fall between bars, as do y 11 and x 98.
  const Case cases[] = {{99, 0, 0},  {213, 10, 0}, {214, 3, 1}, {322, 3, 1}, {323, 3, -1},
                        {325, 3, 2}, {433, 3, 2},  {434, 3, 3}, {542, 3, 3}, {543, 3, -1},
                        {150, 11, -1}, {98, 3, -1}};
  for (const Case& c : cases) {
    // A new object per case keeps an earlier press from toggling the bar back off.
    ui::GameBars fresh;
    fresh.MouseDown(c.x, c.y, false);
    for (int bar = 0; bar < 4; ++bar)
      EXPECT_EQ(fresh.Shown(bar), bar == c.bar) << c.x << "," << c.y << " bar " << bar;
  }
  // With the last argument true, the press shows nothing.
  bars.MouseDown(150, 5, true);
  EXPECT_FALSE(bars.Shown(0));
}

TEST_F(GameBarsTest, TheStatsAndQuestButtons) {
  bars.MouseDown(60, 12, false);
  EXPECT_EQ(log, (std::vector<std::string>{"sound 13", "stats"}));
  log.clear();
  bars.MouseDown(80, 13, false);
  bars.MouseDown(90, 2, false);
  EXPECT_EQ(log, (std::vector<std::string>{"sound 13", "quest 18", "sound 13", "sound 13",
                                           "sound 13"}));
  // The quest request waits for 20 ticks after the presses: after 19 SendRequest calls nothing,
  // and after the 20th it does.
  for (int i = 0; i < 19; ++i) bars.Tick();
  log.clear();
  bars.SendRequest(false);
  EXPECT_TRUE(log.empty());
  bars.Tick();
  bars.SendRequest(false);
  EXPECT_EQ(log, (std::vector<std::string>{"quest 18"}));
}

TEST_F(GameBarsTest, NumbersHideWhenTheirStepsRunOut) {
  bars.ShowThird(true, false, 14);
  for (int i = 0; i < 13; ++i) bars.Tick();
  EXPECT_TRUE(bars.Shown(2));
  // Clearing the flag first proves that the hiding tick itself asked for the redraw.
  bars.TakeRedraw();
  bars.Tick();
  EXPECT_FALSE(bars.Shown(2));
  EXPECT_TRUE(bars.TakeRedraw());
}

TEST_F(GameBarsTest, AForcedDropDownRestartsShownNumbers) {
  // After 30 of its 40 steps the countdown has 10 left. ShowSecond then sets 14, and ShowAll
  // restarts every bar at 40 without any sound.
  bars.Toggle(1, false, false);
  for (int i = 0; i < 30; ++i) bars.Tick();
  bars.ShowSecond(true, false, 14);
  EXPECT_TRUE(bars.Shown(1));
  EXPECT_EQ(bars.Countdown(1), 14);
  bars.ShowAll();
  for (int bar = 0; bar < 4; ++bar) EXPECT_EQ(bars.Countdown(bar), 40);
  EXPECT_TRUE(log.empty());
}

}  // namespace
