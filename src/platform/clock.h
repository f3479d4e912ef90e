#pragma once

#include <cstdint>

namespace platform {

// Time as the client reads it; injectable so that timed logic is tested
// without waiting.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a steady clock that never steps back.
  virtual std::int64_t SteadyMilliseconds() const = 0;
  // Seconds since the Unix epoch, as C's time().
  virtual std::int64_t UnixSeconds() const = 0;
  // Centiseconds since local midnight, as the wire's time stamps carry them.
  virtual std::int32_t CentisecondsOfDay() const = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t SteadyMilliseconds() const override;
  std::int64_t UnixSeconds() const override;
  std::int32_t CentisecondsOfDay() const override;
};

}  // namespace platform
