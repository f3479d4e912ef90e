#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace platform {

// A periodic callback on a thread of its own, standing in for the multimedia
// timer: the period is kept on a steady clock with sleep_until, so late ticks
// do not push the later ones back.
class PeriodicTimer {
 public:
  PeriodicTimer() = default;
  ~PeriodicTimer() { Stop(); }
  PeriodicTimer(const PeriodicTimer&) = delete;
  PeriodicTimer& operator=(const PeriodicTimer&) = delete;

  bool Start(std::chrono::milliseconds period, std::function<void()> callback);
  // Stops the thread and waits for it; a callback under way ends first. Never
  // call it while holding a lock the callback takes.
  void Stop();
  bool IsRunning() const { return thread_.joinable(); }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace platform
