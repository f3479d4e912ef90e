#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace test_support {

// How long a test waits for anything before it calls it a hang. A client
// under the sanitizers on a machine busy with other builds is slow, but never
// this slow; no test measures speed by how long it waits.
inline constexpr std::chrono::milliseconds kHangBound = std::chrono::seconds(60);

// Asks done every `every` until it holds; false once `bound` has passed
// without it. A bound of zero asks once.
inline bool WaitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds bound = kHangBound,
                      std::chrono::milliseconds every = std::chrono::milliseconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(every);
  }
}

}  // namespace test_support
