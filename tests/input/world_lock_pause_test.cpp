#include "input/world_lock_pause.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace input {
namespace {

// Whether another thread could take the lock at this moment.
bool FreeForOthers(std::mutex& mutex) {
  bool taken = false;
  std::thread other([&] {
    // try_lock may fail spuriously: a few tries tell a held lock from a free one.
    for (int i = 0; i < 100 && !taken; ++i) {
      if (mutex.try_lock()) {
        taken = true;
        mutex.unlock();
      }
    }
  });
  other.join();
  return taken;
}

TEST(WorldLockPauseTest, TheLockIsFreeDuringThePauseAndHeldAgainAfterIt) {
  std::mutex world;
  std::unique_lock held(world);
  bool freeDuring = false;
  std::chrono::milliseconds asked{};
  WorldLockPause pause(world, [&](std::chrono::milliseconds ms) {
    asked = ms;
    freeDuring = FreeForOthers(world);
  });
  pause(std::chrono::milliseconds(60));
  EXPECT_EQ(asked.count(), 60);
  EXPECT_TRUE(freeDuring);
  EXPECT_FALSE(FreeForOthers(world));
}

TEST(WorldLockPauseTest, AFailedWaitStillGivesTheLockBack) {
  std::mutex world;
  std::unique_lock held(world);
  WorldLockPause pause(world, [](std::chrono::milliseconds) { throw std::runtime_error("x"); });
  EXPECT_THROW(pause(std::chrono::milliseconds(1)), std::runtime_error);
  EXPECT_FALSE(FreeForOthers(world));
}

}  // namespace
}  // namespace input
