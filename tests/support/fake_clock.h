#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace test_support {

// A clock the test sets by hand.
class FakeClock final : public platform::Clock {
 public:
  std::int64_t SteadyMilliseconds() const override { return steadyMs; }
  std::int64_t UnixSeconds() const override { return unixSeconds; }
  std::int32_t CentisecondsOfDay() const override { return dayCs; }
  // The steady clock and the time of day move together.
  void Advance(std::int64_t ms) {
    steadyMs += ms;
    dayCs = static_cast<std::int32_t>((dayCs + ms / 10) % 8'640'000);
  }
  std::int64_t steadyMs = 1'000'000;
  std::int64_t unixSeconds = 0;
  std::int32_t dayCs = 4'512'345;
};

}  // namespace test_support
