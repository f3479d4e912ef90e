#include "platform/periodic_timer.h"

#include <pthread.h>

namespace platform {

bool PeriodicTimer::Start(std::chrono::milliseconds period, std::function<void()> callback) {
  if (thread_.joinable() || period.count() <= 0 || !callback) return false;
  stop_ = false;
  thread_ = std::thread([this, period, callback = std::move(callback)] {
    // Named for whoever reads the process's threads (the idle benchmark).
    pthread_setname_np(pthread_self(), "logic tick");
    auto next = std::chrono::steady_clock::now() + period;
    while (!stop_) {
      std::this_thread::sleep_until(next);
      if (stop_) break;
      callback();
      next += period;
      // Late ticks are caught up, so that on a busy machine the count of ticks
      // (which times locks, repeats and animations) keeps pace with the clock;
      // only after a stall of more than 50 ticks (a suspended machine, a
      // debugger) are the missed ones dropped rather than run in one burst.
      const auto now = std::chrono::steady_clock::now();
      if (now > next + 50 * period) next = now + period;
    }
  });
  return true;
}

void PeriodicTimer::Stop() {
  stop_ = true;
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace platform
