// The floor of the client's idle cost: the wake-ups of its loops and nothing
// else, the logic tick on the periodic timer (every 6 ms), a main thread that
// sleeps until each render tick (every 10 ms), both taking the same lock, and
// a thread waking as often as the mixer's does for its next block of sound.
// bench/idle_cpu.sh runs it for as long as it measures the client and prints
// its share of a core beside the client's: on a machine where a wake-up is
// dear, this is what the client's cadences cost however little each tick does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/periodic_timer.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/window.h"

int main(int argc, char** argv) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = std::chrono::seconds(argc > 1 ? std::atoi(argv[1]) : 10);
  const auto end = Clock::now() + seconds;
  std::mutex world;
  platform::PeriodicTimer logic;
  logic.Start(std::chrono::milliseconds(6), [&world] { std::lock_guard lock(world); });
  std::thread mixer([end] {
    constexpr auto kBlock = std::chrono::duration<double>(
        double{platform::AudioOutput::kSampleFrames} / platform::AudioOutput::kFrequency);
    for (auto next = Clock::now(); next < end;
         next += std::chrono::duration_cast<Clock::duration>(kBlock))
      std::this_thread::sleep_until(next);
  });
  for (auto next = Clock::now(); next < end; next += platform::Window::kRenderTick) {
    std::this_thread::sleep_until(next);
    std::lock_guard lock(world);
  }
  mixer.join();
  logic.Stop();
  std::puts("done");
  return 0;
}
