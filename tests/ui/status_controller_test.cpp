/*
 * Exercises StatusController through a fixture that hands it fakes: bars, config, a logging sound
 * effect, a fake clock, and lambdas that record training requests and message boxes in one shared
 * log. Tests call setters, Tick and MouseDown, then check getters, bar levels and the log. Tick
 * drives every timed behaviour checked here: stamina return, the low-health warning pulse and its
 * repeated sound, the fading notice, the training cool-down and the button blink. Connect runs in
 * the fixture constructor, so every test starts with a wired controller.
 */
#include "ui/status_controller.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/config.h"
#include "support/fake_clock.h"
#include "support/logging_sfx.h"
#include "ui/game_bars.h"
#include "ui/game_controller.h"

namespace {

class StatusControllerTest : public ::testing::Test {
 protected:
  // Each service points at a fixture member or reads one through a lambda capturing this. A test
  // can therefore flip sitting or inGame between calls, and the controller sees the new value the
  // next time it asks.
  StatusControllerTest() {
    ui::StatusControllerServices s;
    s.bars = &bars;
    s.config = &config;
    s.sfx = &sfx;
    s.clock = &clock;
    s.ownSittingOnFloor = [this] { return sitting; };
    s.inGame = [this] { return inGame; };
    s.raiseViewportRedraw = [this] { ++viewRedraws; };
    // Training requests and message boxes become text entries in log, so a test can compare the
    // whole sequence, sounds included, in order.
    s.sendTraining = [this](std::int32_t row) { log.push_back("train " + std::to_string(row)); };
    s.showMessage = [this](std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                           const std::string& text) {
      log.push_back("box " + std::to_string(buttons) + " " + std::to_string(purpose) + " " +
                    caption + ": " + text);
    };
    status.Connect(std::move(s));
  }
  // Shared by sfx (entries like "sound 61") and the lambdas; tests compare it as a whole, so the
  // order of entries matters.
  std::vector<std::string> log;
  // Declared after log because it is built with a reference to it, and members are constructed in
  // declaration order.
  test_support::LoggingSfx sfx{log};
  test_support::FakeClock clock;
  core::Config config{core::Config::Mode::Client, "/nonexistent/quarvel-status-test"};
  ui::GameBars bars;
  bool sitting = false;
  bool inGame = true;
  int viewRedraws = 0;
  // Declared last and connected in the constructor body, after every object its services point at
  // already exists.
  ui::StatusController status;
};

TEST_F(StatusControllerTest, StartsWithTwentyStamina) {
  EXPECT_EQ(status.SP(), 20);
  EXPECT_EQ(status.MaxSP(), 20);
  EXPECT_EQ(status.StaminaText(), "20");
  EXPECT_EQ(status.MaxStaminaText(), "20");
}

// Bar levels here are percent divided by 5: 100 of 200 is 50 %, so FirstBarLevel is 10. Only a
// live drop shows bar 0 when only damage drops are enabled.
TEST_F(StatusControllerTest, LiveChangesDropTheBarsByTheSettings) {
  config.SetAutoDropGamebarsDamage(true);
  config.SetAutoDropGamebarsRecover(false);
  status.SetMaxHP(200);
  // A change passed with false is not live and never shows the bar.
  status.SetHP(150, false);
  EXPECT_FALSE(bars.Shown(0));
  status.SetHP(100, true);
  EXPECT_TRUE(bars.Shown(0));
  EXPECT_EQ(bars.Countdown(0), 14);
  EXPECT_EQ(bars.FirstBarLevel(), 10);
  bars.Show(0, false, false, 0);  // hidden again
  // A live rise does not show the bar while recover drops are off.
  status.SetHP(180, true);
  EXPECT_FALSE(bars.Shown(0));
  // A negative value is held at 0, and so is the bar level.
  status.SetHP(-30, true);
  EXPECT_EQ(status.HP(), 0);
  EXPECT_EQ(bars.FirstBarLevel(), 0);
}

// Lowering the maximum clamps the current value; 30 of 30 is 100 %, so ThirdBarLevel is 100 / 5 =
// 20.
TEST_F(StatusControllerTest, ALowerMaximumLowersTheStamina) {
  status.SetMaxSP(50);
  status.SetSP(45, false);
  status.SetMaxSP(30);
  EXPECT_EQ(status.SP(), 30);
  EXPECT_EQ(status.StaminaText(), "30");
  EXPECT_EQ(status.MaxStaminaText(), "30");
  EXPECT_EQ(bars.ThirdBarLevel(), 20);
}

// Integer percent: a zero maximum gives 0, 1 of 3 truncates to 33, and 300 of 100 is capped at
// 100.
TEST_F(StatusControllerTest, PercentsAreWholeAndHeldAtAHundred) {
  EXPECT_EQ(ui::StatusController::Percent(0, 10), 0);
  EXPECT_EQ(ui::StatusController::Percent(10, 0), 0);
  EXPECT_EQ(ui::StatusController::Percent(1, 3), 33);
  EXPECT_EQ(ui::StatusController::Percent(300, 100), 100);
}

// The first value only sets a baseline. 500→800 is a rise of 300, 800→700 a fall that adds
// nothing, 700→750 a rise of 50. So LastGain is 50, LargestGain 300 and GainSinceEntering the sum
// of rises, 350.
TEST_F(StatusControllerTest, GainsCountFromTheSecondRiseOnly) {
  status.SetExperience(500);
  EXPECT_EQ(status.LastGain(), 0);
  status.SetExperience(800);
  status.SetExperience(700);
  status.SetExperience(750);
  EXPECT_EQ(status.LastGain(), 50);
  EXPECT_EQ(status.LargestGain(), 300);
  EXPECT_EQ(status.GainSinceEntering(), 350);
  // After ResetExperience the next value is a fresh baseline, so no gain is counted.
  status.ResetExperience();
  status.SetExperience(900);
  EXPECT_EQ(status.GainSinceEntering(), 0);
}

TEST_F(StatusControllerTest, TheBandFollowsExperienceAndLevel) {
  using ui::GameController;
  // E(1) = 133, E(2) = 1064, E(3) = 3593.
  status.SetExperience(2000);
  // With level 0, 2000 lies between E(2) and E(3), so the band runs from 1064 to 3593.
  EXPECT_EQ(status.BandSpan(), GameController::ExperienceForLevel(3) - 1064);
  EXPECT_EQ(status.ExperienceToNext(), GameController::ExperienceForLevel(3) - 2000);
  // (2000 − 1064) × 100 / 2529 = 37 %, which is level 37 / 5 = 7.
  EXPECT_EQ(bars.FourthBarLevel(), (2000 - 1064) * 100 / (3593 - 1064) / 5);
  // A level above the band moves the band's end.
  status.SetLevel(5);
  // With level 5 the band ends at E(6) even though 2000 is far below it.
  status.SetExperience(2000);
  EXPECT_EQ(status.ExperienceToNext(), GameController::ExperienceForLevel(6) - 2000);
  // Beyond E(253) the band stays at 252 and nothing turns negative.
  status.SetLevel(0);
  // At the 32-bit maximum nothing is left to the next level and the fourth bar is full (20).
  status.SetExperience(2'147'483'647);
  EXPECT_EQ(status.ExperienceToNext(), 0);
  EXPECT_GE(status.BandSpan(), 0);
  EXPECT_EQ(bars.FourthBarLevel(), 20);
}

TEST_F(StatusControllerTest, ExperienceAtEitherEndOf32BitsLeavesTheFiguresWhole) {
  // Figures no reader hands on any more, which the sums and differences of
  // the band and the gains must still survive (a sanitizer build stops on an
  // overflow): the lowest, then the highest, then the lowest again.
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
  // At the lowest value the distance to the next level is held at the 32-bit maximum, and the band
  // is taken as 0 to E(1).
  status.SetExperience(kLowest);
  EXPECT_EQ(status.ExperienceToNext(), kHighest);
  EXPECT_EQ(status.BandSpan(), ui::GameController::ExperienceForLevel(1));
  status.SetExperience(kHighest);
  // The true rise from min to max would not fit in 32 bits; it is held at the maximum.
  EXPECT_EQ(status.LastGain(), kHighest);
  EXPECT_EQ(status.GainSinceEntering(), kHighest);
  EXPECT_EQ(status.ExperienceToNext(), 0);
  status.SetExperience(kLowest);
  // A second full swing still leaves the running total at the maximum rather than wrapping.
  status.SetExperience(kHighest);
  EXPECT_EQ(status.GainSinceEntering(), kHighest);
  EXPECT_EQ(status.LargestGain(), kHighest);
}

TEST_F(StatusControllerTest, ExperienceDropsTheFourthBarWhenSet) {
  config.SetAutoDropGamebarsExp(true);
  status.SetExperience(100);
  EXPECT_TRUE(bars.Shown(3));
}

// Stamina returns one point after 15 ticks standing or 7 sitting. The counter restarts after each
// return: after the sitting switch, six ticks give nothing and the seventh gives the second point.
TEST_F(StatusControllerTest, StaminaReturnsEveryFifteenStepsOrSevenSitting) {
  status.SetMaxSP(5);
  status.SetSP(0, false);
  for (int i = 0; i < 14; ++i) status.Tick();
  EXPECT_EQ(status.SP(), 0);
  status.Tick();
  EXPECT_EQ(status.SP(), 1);  // at least 1 below a maximum of 10
  sitting = true;
  for (int i = 0; i < 6; ++i) status.Tick();
  EXPECT_EQ(status.SP(), 1);
  status.Tick();
  EXPECT_EQ(status.SP(), 2);
  // With maximum 100, one sitting return takes 95 to the cap, and the value never passes the
  // maximum.
  status.SetMaxSP(100);
  status.SetSP(95, false);
  for (int i = 0; i < 7; ++i) status.Tick();
  EXPECT_EQ(status.SP(), 100);
}

// The check runs on Tick: 19 of 100 is no warning, 18 (18 %) starts it with sound 61 and alpha 40.
TEST_F(StatusControllerTest, TheWarningStartsAtEighteenPercentWithItsSound) {
  status.SetMaxHP(100);
  status.SetHP(19, false);
  status.Tick();
  EXPECT_FALSE(status.IsWarningActive());
  status.SetHP(18, false);
  status.Tick();
  EXPECT_TRUE(status.IsWarningActive());
  EXPECT_EQ(log, (std::vector<std::string>{"sound 61"}));
  EXPECT_EQ(status.GetWarningAlpha(), 40);
  for (int i = 0; i < 20; ++i) status.Tick();
  EXPECT_EQ(log.size(), 1u);
  // The sound repeats on the 21st tick after the previous one, matching the 21-step pulse.
  status.Tick();
  EXPECT_EQ(log.size(), 2u);
  status.SetHP(19, false);
  status.Tick();
  EXPECT_FALSE(status.IsWarningActive());
}

// One pulse is 21 ticks: 40 falling by 10 to 10, a jump to 50 falling by 5 to 0, then seven ticks
// at 0.
TEST_F(StatusControllerTest, TheWarningPulse) {
  status.SetMaxHP(100);
  status.SetHP(5, false);
  const std::vector<std::int32_t> expected = {40, 30, 20, 10, 50, 45, 40, 35, 30, 25, 20,
                                              15, 10, 5,  0,  0,  0,  0,  0,  0,  0};
  std::vector<std::int32_t> alphas;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    status.Tick();
    alphas.push_back(status.GetWarningAlpha());
  }
  EXPECT_EQ(alphas, expected);
}

// The notice starts at alpha 48 and loses 4 per tick. While the warning is active, the notice
// reads alpha 0 after a tick.
TEST_F(StatusControllerTest, TheNoticeFlashesOnlyAboveTheWarning) {
  status.SetMaxHP(100);
  status.SetHP(80, false);
  status.ShowNotice(ui::StatusController::kWarningColour);
  EXPECT_EQ(status.GetNoticeAlpha(), 48);
  status.Tick();
  EXPECT_EQ(status.GetNoticeAlpha(), 44);
  EXPECT_EQ(status.GetNoticeValue(), ui::StatusController::kWarningColour);
  status.SetHP(10, false);
  status.ShowNotice(platform::RgbColour(0xD3, 0x20, 0xD3));
  status.Tick();
  EXPECT_EQ(status.GetNoticeAlpha(), 0);
}

// Cases probe the edges. x 209 and 226 hit while 208 and 227 miss. y 338–353 is row 1, 354–355 is
// a gap, 356 is row 2, 372 is no row, and 389, 400, 410 and 443 are rows 3 to 6.
TEST_F(StatusControllerTest, TrainingRowsByY) {
  struct Case {
    std::int32_t x;
    std::int32_t y;
    std::int32_t row;
  };
  const Case cases[] = {{209, 338, 1}, {226, 353, 1}, {215, 354, 0}, {215, 355, 0},
                        {215, 356, 2}, {215, 372, 0}, {215, 389, 3}, {215, 400, 4},
                        {215, 410, 5}, {215, 443, 6}, {208, 340, 0}, {227, 340, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ui::StatusController::TrainingRowAt(c.x, c.y), c.row) << c.x << "," << c.y;
}

// Without stat points a press does nothing. With points the first press asks in a box with buttons
// 3 and purpose 17, and confirming sends the row under the press (y 360 is row 2).
TEST_F(StatusControllerTest, TrainingAsksOnceThenSendsWithinTheCoolDown) {
  inGame = false;
  status.MouseDown(215, 360, false);
  EXPECT_TRUE(log.empty());  // no stat points
  status.SetStatPoints(3);
  status.MouseDown(215, 360, false);
  EXPECT_EQ(log, (std::vector<std::string>{"box 3 17 Character training: Do you want to train?"}));
  log.clear();
  status.ConfirmTraining();
  EXPECT_EQ(log, (std::vector<std::string>{"train 2"}));
  log.clear();
  // Five ticks after sending, presses are still ignored; after the sixth, a press sends at once
  // without asking.
  for (int i = 0; i < 5; ++i) status.Tick();
  status.MouseDown(215, 340, false);
  EXPECT_TRUE(log.empty());  // a cool-down of 195 or more ignores presses
  status.Tick();
  status.MouseDown(215, 340, false);
  EXPECT_EQ(log, (std::vector<std::string>{"train 1"}));
  // Once the cool-down has run out, a press asks with a box again.
  for (int i = 0; i < 200; ++i) status.Tick();
  log.clear();
  status.MouseDown(215, 430, false);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("box", 0), 0u);
}

// Rows 1 to 6 map to indices 0, 2, 1, … 5: row 2 lands at index 2 and row 3 at index 1.
TEST_F(StatusControllerTest, BaseStatsAreStoredInTheServersOrder) {
  for (std::int32_t row = 1; row <= 6; ++row) status.SetBaseStatOfRow(row, 10 * row);
  EXPECT_EQ(status.BaseStat(0), 10);
  EXPECT_EQ(status.BaseStat(1), 30);
  EXPECT_EQ(status.BaseStat(2), 20);
  EXPECT_EQ(status.BaseStatOfRow(2), 20);
  // Rows outside 1..6 are ignored, leaving index 5 at 60.
  status.SetBaseStatOfRow(7, 99);
  status.SetBaseStatOfRow(0, 99);
  EXPECT_EQ(status.BaseStat(5), 60);
}

// A three-character tag passes with a letter first and a non-space second ("AB " passes). A
// leading digit or space, two trailing spaces, or fewer than three characters fail.
TEST_F(StatusControllerTest, GuildTagAndWeightText) {
  struct Case {
    std::string tag;
    bool has;
  };
  const Case cases[] = {{"ABC", true}, {"AB ", true}, {"0AB", false}, {" AB", false},
                        {"A  ", false}, {"A", false}, {"", false}};
  for (const Case& c : cases) {
    status.SetGuild("", "", c.tag, 9);
    EXPECT_EQ(status.HasGuildTag(), c.has) << "'" << c.tag << "'";
  }
  status.SetWeights(12, 80);
  EXPECT_EQ(status.GetWeightText(), "12 / 80 carried.");
}

// The clock counts milliseconds: 125 000 ms is two whole minutes on top of the stored 100.
TEST_F(StatusControllerTest, PlayedMinutesCountOnFromTheRecord) {
  status.SetMinutesPlayed(100);
  clock.Advance(125'000);
  EXPECT_EQ(status.PlayedMinutes(), 102);
}

// The blink counter steps once per tick from 1 to 10, then wraps to 0.
TEST_F(StatusControllerTest, TheTrainingButtonsBlink) {
  std::vector<std::int32_t> steps;
  for (int i = 0; i < 12; ++i) {
    status.Tick();
    steps.push_back(status.GetTrainBlink());
  }
  EXPECT_EQ(steps, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1}));
}

}  // namespace
