// The floor of the client's idle cost: its two loops' wake-ups and nothing
// else, the logic tick on the periodic timer (every 6 ms) and a main thread
// that sleeps until each render tick (every 10 ms), taking the same lock.
// bench/idle_cpu.sh runs it for as long as it measures the client and prints
// its share of a core beside the client's.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/periodic_timer.h"
#include "platform/sdl/window.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = std::chrono::seconds(argc > 1 ? std::atoi(argv[1]) : 10);
  std::mutex world;
  platform::PeriodicTimer logic;
  logic.Start(std::chrono::milliseconds(6), [&world] { std::lock_guard lock(world); });
  const auto end = Clock::now() + seconds;
  for (auto next = Clock::now(); next < end; next += platform::Window::kRenderTick) {
    std::this_thread::sleep_until(next);
    std::lock_guard lock(world);
  }
  logic.Stop();
  std::puts("done");
  return 0;
}
