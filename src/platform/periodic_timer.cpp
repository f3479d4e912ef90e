#include "platform/periodic_timer.h"

namespace platform {

bool PeriodicTimer::Start(std::chrono::milliseconds period, std::function<void()> callback) {
  if (thread_.joinable() || period.count() <= 0 || !callback) return false;
  stop_ = false;
  thread_ = std::thread([this, period, callback = std::move(callback)] {
    auto next = std::chrono::steady_clock::now() + period;
    while (!stop_) {
      std::this_thread::sleep_until(next);
      if (stop_) break;
      callback();
      next += period;
      // After a long stall, skip the missed ticks rather than run them in a burst.
      const auto now = std::chrono::steady_clock::now();
      if (now > next + 10 * period) next = now + period;
    }
  });
  return true;
}

void PeriodicTimer::Stop() {
  stop_ = true;
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace platform
