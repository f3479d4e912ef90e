#include "protocol/action_throttle.h"

#include <gtest/gtest.h>

#include "support/fake_clock.h"

namespace protocol {
namespace {

using test_support::FakeClock;

TEST(ActionThrottleTest, SpacesCommittedActions44CentisecondsApart) {
  FakeClock clock;
  ActionThrottle throttle(clock);
  EXPECT_EQ(throttle.LastActionStamp(), ActionThrottle::kInitialStamp);
  ASSERT_TRUE(throttle.CanAct());  // the first action after start-up
  throttle.CommitAction();
  EXPECT_EQ(throttle.LastActionStamp(), 4'512'345);

  clock.Advance(430);
  EXPECT_FALSE(throttle.CanAct());
  clock.Advance(10);
  EXPECT_TRUE(throttle.CanAct());
  // Only a commit moves the stamp; an uncommitted test leaves the spacing
  // measured from the last committed action.
  EXPECT_EQ(throttle.LastActionStamp(), 4'512'345);
  clock.Advance(100);
  EXPECT_TRUE(throttle.CanAct());
  throttle.CommitAction();
  EXPECT_EQ(throttle.LastActionStamp(), 4'512'345 + 54);
  EXPECT_FALSE(throttle.CanAct());
}

TEST(ActionThrottleTest, CommitWithoutASuccessfulTestChangesNothing) {
  FakeClock clock;
  ActionThrottle throttle(clock);
  throttle.CommitAction();
  EXPECT_EQ(throttle.LastActionStamp(), ActionThrottle::kInitialStamp);
  EXPECT_TRUE(throttle.CanAct());
}

TEST(ActionThrottleTest, WallClockJumpsNeitherBlockNorHurry) {
  const struct {
    const char* name;
    std::int32_t dayBefore, dayAfter;  // time of day at the two actions
    std::int64_t steadyGapMs;          // real time between them
    bool allowed;
  } cases[] = {
      {"turn of the day", 8'639'990, 30, 440, true},
      {"turn of the day too soon", 8'639'990, 20, 300, false},
      // A wall clock set back an hour must not block actions for an hour.
      {"clock set back", 5'000'000, 4'640'000, 500, true},
      // Nor may a clock set forward let actions through early.
      {"clock set forward", 5'000'000, 5'360'000, 200, false},
  };
  for (const auto& c : cases) {
    FakeClock clock;
    clock.dayCs = c.dayBefore;
    ActionThrottle throttle(clock);
    ASSERT_TRUE(throttle.CanAct());
    throttle.CommitAction();
    clock.steadyMs += c.steadyGapMs;
    clock.dayCs = c.dayAfter;
    EXPECT_EQ(throttle.CanAct(), c.allowed) << c.name;
    if (c.allowed) {
      throttle.CommitAction();
      // The stamp sent on the wire is still the time of day.
      EXPECT_EQ(throttle.LastActionStamp(), c.dayAfter) << c.name;
    }
  }
}

}  // namespace
}  // namespace protocol
