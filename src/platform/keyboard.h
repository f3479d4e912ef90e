#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "platform/key_codes.h"

namespace platform {

// The keyboard device: a 256-byte state indexed by key number, bit 7 set
// while the key is down. The window's event pump writes it as the events
// come, outside the world lock; the logic tick reads it with GetDeviceState
// while the device is acquired, so each byte is kept atomic.
class Keyboard {
 public:
  using State = std::array<std::uint8_t, 256>;

  void KeyDown(std::uint8_t key);
  void KeyUp(std::uint8_t key);
  // Every key up, as after the window lost the focus.
  void ReleaseAll();

  bool Acquire();
  void Unacquire() { acquired_ = false; }
  bool IsAcquired() const { return acquired_; }
  // Copies the state; false (and an all-up state) while not acquired. A key
  // pressed and released again since the last copy reads as down once, so
  // no press is lost between two polls, however short it was.
  bool GetDeviceState(State& out);
  bool IsDown(std::uint8_t key) const {
    return (state_[key].load(std::memory_order_relaxed) & 0x80) != 0;
  }

  // Print Screen is latched: the system sees only its release, so a press is
  // kept until it has been asked for once.
  void LatchPrintScreen() { printScreenLatched_ = true; }
  bool TakePrintScreen();

 private:
  std::array<std::atomic<std::uint8_t>, 256> state_{};
  // Presses not yet seen by a poll.
  std::array<std::atomic<std::uint8_t>, 256> pressed_{};
  bool acquired_ = false;
  bool printScreenLatched_ = false;
};

}  // namespace platform
