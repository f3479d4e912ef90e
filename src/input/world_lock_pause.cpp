/*
 * Releases the world mutex for the length of a wait and retakes it afterwards; a sleep that throws
 * retakes the lock before rethrowing, so the caller still holds it.
 */
#include "input/world_lock_pause.h"

#include <thread>
#include <utility>

namespace input {

WorldLockPause::WorldLockPause(std::mutex& worldMutex, Sleep sleep)
    : worldMutex_(worldMutex), sleep_(std::move(sleep)) {
  if (!sleep_) sleep_ = [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); };
}

void WorldLockPause::operator()(std::chrono::milliseconds pause) const {
  worldMutex_.unlock();
  try {
    sleep_(pause);
  } catch (...) {
    worldMutex_.lock();
    throw;
  }
  worldMutex_.lock();
}

}  // namespace input
