#pragma once

#include <chrono>
#include <functional>
#include <mutex>

namespace input {

// A wait on the main thread inside a window event, which holds the world
// lock: the lock is given up for the wait and taken again after it, so the
// logic tick goes on meanwhile. The caller must hold the lock.
class WorldLockPause {
 public:
  using Sleep = std::function<void(std::chrono::milliseconds)>;

  explicit WorldLockPause(std::mutex& worldMutex, Sleep sleep = nullptr);

  void operator()(std::chrono::milliseconds pause) const;

 private:
  std::mutex& worldMutex_;
  Sleep sleep_;
};

}  // namespace input
