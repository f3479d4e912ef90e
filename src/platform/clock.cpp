/*
 * Reads the system clocks for SystemClock: a steady count for timing, wall-clock Unix seconds, and
 * the local time of day in centiseconds.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t SystemClock::SteadyMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UnixSeconds() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::int32_t SystemClock::CentisecondsOfDay() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The hundredths come from the same reading as the local fields, so 567 ms past the second gives
  // 56.
  const auto centis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  // For example, 01:02:03 with 45 hundredths gives 372345.
  return static_cast<std::int32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 +
                                   centis);
}

}  // namespace platform
