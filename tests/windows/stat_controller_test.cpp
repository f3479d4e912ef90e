// The stats window: its rows and the two experience rates on a clock the
// test sets, its drag and its picture's holder.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/fake_clock.h"
#include "windows/stat_controller.h"

namespace windows {
namespace {

// One minute in milliseconds, the unit of the fake clock.
constexpr std::int64_t kMinute = 60'000;

// Apart from the four fields below, every figure is fixed. The tests change only experience, gain,
// entry time and minutes before entry.
class FakeFigures final : public StatFiguresService {
 public:
  std::int32_t Experience() const override { return experience; }
  std::int32_t BandSpan() const override { return 300; }
  std::int32_t ExperienceToNext() const override { return 120; }
  std::int32_t GainSinceEntering() const override { return gained; }
  std::int32_t LargestGain() const override { return 40; }
  std::int32_t LastGain() const override { return 7; }
  std::int64_t EntryTime() const override { return entry; }
  std::int32_t MinutesBeforeEntry() const override { return before; }

  std::int32_t experience = 1000;
  std::int32_t gained = 100;
  std::int64_t entry = 1'000'000;
  std::int32_t before = 0;
};

class StatControllerTest : public ::testing::Test {
 protected:
  StatServices Services() {
    StatServices s;
    s.figures = &figures_;
    s.clock = &clock_;
    s.loadGraphics = [this] { log_.push_back("load"); };
    s.freeGraphics = [this] { log_.push_back("free"); };
    return s;
  }
  // The clock this many milliseconds after the entry.
  void At(std::int64_t ms) { clock_.steadyMs = figures_.entry + ms; }

  FakeFigures figures_;
  test_support::FakeClock clock_;
  std::vector<std::string> log_;
  // stats_ is declared last, so the figures, clock and log its services point to are already
  // built.
  StatController stats_{Services()};
};

// The expected values follow gained × (60 div minutes) below an hour, and gained div whole hours
// from an hour on. With gained at 100: 30 s counts as 1 minute and gives 6000, and 7 minutes gives
// 8 × 100 = 800. 61 min 59 s is one hour and gives 100, and 120 minutes is two hours and gives 50.
TEST_F(StatControllerTest, TheInGameRateMovesInSteps) {
  struct Case {
    const char* name;
    std::int64_t after;
    std::int64_t rate;
  };
  const Case cases[] = {
      {"the first minute counts as one", 30'000, 6000},
      {"7 minutes: 60 div 7 is 8", 7 * kMinute, 800},
      {"59 minutes", 59 * kMinute, 100},
      {"61 minutes", 61 * kMinute + 59'999, 100},
      {"120 minutes", 120 * kMinute, 50},
      {"a clock set back before the entry", -2 * kMinute, 0},
  };
  for (const Case& c : cases) {
    At(c.after);
    EXPECT_EQ(stats_.InGameRate(), c.rate) << c.name;
    // Row 5 of the stats window shows the in-game rate.
    EXPECT_EQ(stats_.RowValue(5), c.rate) << c.name;
  }
}

// Here the rate uses experience, 1000, over in-game minutes plus the minutes before. 120 minutes
// is two hours, giving 500. With nothing before, 7 minutes gives 1000 × 8 = 8000. A sum of 0
// counts as one minute, giving 1000 × 60.
TEST_F(StatControllerTest, TheOverallRateCountsTheMinutesBefore) {
  figures_.before = 113;  // 7 + 113 = 120 minutes
  At(7 * kMinute);
  EXPECT_EQ(stats_.OverallRate(), 500);
  figures_.before = 0;
  EXPECT_EQ(stats_.OverallRate(), 8000);
  // Set back so far that the sum is 0: counted as one minute.
  figures_.before = 2;
  At(-2 * kMinute);
  EXPECT_EQ(stats_.OverallRate(), 60'000);
}

// With both figures at the int32 maximum, one minute expects 60 times that maximum as a 64-bit
// value.
TEST_F(StatControllerTest, LargeGainsDoNotTurnTheRatesNegative) {
  figures_.gained = std::numeric_limits<std::int32_t>::max();
  figures_.experience = std::numeric_limits<std::int32_t>::max();
  At(1 * kMinute);
  EXPECT_EQ(stats_.InGameRate(), 60LL * std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(stats_.OverallRate(), 60LL * std::numeric_limits<std::int32_t>::max());
}

TEST_F(StatControllerTest, TheRowsInTheirOrder) {
  At(120 * kMinute);
  std::vector<std::int64_t> rows;
  // At 120 minutes the rows are: experience, band span, experience to next, gain since entering,
  // overall rate (1000 over 2 h = 500), in-game rate (100 over 2 h = 50), largest gain and last
  // gain.
  for (int row = 0; row < StatController::kRows; ++row) rows.push_back(stats_.RowValue(row));
  EXPECT_EQ(rows, (std::vector<std::int64_t>{1000, 300, 120, 100, 500, 50, 40, 7}));
}

// Each Open runs the load hook, even while the window is already open. Close runs free once, and
// Hide frees nothing.
TEST_F(StatControllerTest, OpenedTwiceItLoadsAgainAndClosesOnce) {
  stats_.Open();
  stats_.Open();
  EXPECT_TRUE(stats_.IsOpen());
  stats_.Close();
  EXPECT_FALSE(stats_.IsOpen());
  EXPECT_EQ(log_, (std::vector<std::string>{"load", "load", "free"}));
  // Leaving the game hides it without freeing anything.
  stats_.Open();
  stats_.Hide();
  EXPECT_FALSE(stats_.IsOpen());
  EXPECT_EQ(log_.back(), "load");
}

// A press 5, 5 inside the corner, then a move of 20 right and 5 down, moves the corner by 20, 5.
// The corner is clamped between 10, 8 and 346, 59. After MouseUp, moves no longer drag.
TEST_F(StatControllerTest, ADragStopsAtItsLimits) {
  stats_.Open();
  const platform::Point home = StatController::kHome;
  stats_.MouseDown(home.x + 5, home.y + 5);
  stats_.MouseMove(home.x + 25, home.y + 10);
  EXPECT_EQ(stats_.Corner(), (platform::Point{home.x + 20, home.y + 5}));
  stats_.MouseMove(1000, 1000);
  EXPECT_EQ(stats_.Corner(), (platform::Point{346, 59}));
  stats_.MouseMove(-1000, -1000);
  EXPECT_EQ(stats_.Corner(), (platform::Point{10, 8}));
  stats_.MouseUp();
  stats_.MouseMove(500, 500);
  EXPECT_EQ(stats_.Corner(), (platform::Point{10, 8}));
  // The close button's hover follows the pointer.
  stats_.MouseMove(10 + 100, 8 + 220);
  EXPECT_TRUE(stats_.CloseHover());
}

}  // namespace
}  // namespace windows
