#pragma once

#include <chrono>
#include <functional>
#include <mutex>

#include "platform/client_socket.h"
#include "support/wait_until.h"

namespace test_support {

// Polls the socket as the render tick does, under the world lock, until done
// holds; false when it did not within the bound for a hang.
inline bool PollSocketUntil(std::mutex& world, platform::ClientSocket& socket,
                            const std::function<bool()>& done) {
  return WaitUntil(
      [&] {
        std::lock_guard lock(world);
        socket.Poll();
        return done();
      },
      kHangBound, std::chrono::milliseconds(2));
}

}  // namespace test_support
