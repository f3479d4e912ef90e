#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/clock.h"
#include "platform/key_codes.h"

namespace platform {

// The keyboard device: a 256-byte state indexed by key number, bit 7 set
// while the key is down. The window's event pump queues the key events as
// they come, outside the world lock; the logic tick takes the state with
// GetDeviceState while the device is acquired. Each poll replays the queue
// in order but holds back a release that follows a new press, so a press is
// never lost however short it was, and every press is seen with the keys that
// were down when it happened, even when a stalled pump hands over a whole
// batch of events at once.
class Keyboard {
 public:
  using State = std::array<std::uint8_t, 256>;

  // The clock times the pump's stalls.
  explicit Keyboard(const Clock& clock = DefaultClock()) : clock_(clock) {}

  void KeyDown(std::uint8_t key);
  void KeyUp(std::uint8_t key);
  // Takes back a key's press that has just been queued, as when a window of
  // our own took the key; a press already seen is released instead.
  void Withdraw(std::uint8_t key);
  // Every key up, as after the window lost the focus.
  void ReleaseAll();

  // The event pump has taken every event up to now. A poll of a state that
  // no pump has brought up to date for a while is refused: the pump's thread
  // is stalled, and a key it has not yet seen go up would read as held and
  // start repeating. Until the first call every poll is answered.
  void MarkPumped();

  bool Acquire();
  void Unacquire();
  bool IsAcquired() const;
  // Copies the state; false (and an all-up state) while not acquired, when
  // the queue is taken in whole; false with out untouched while the pump is
  // stalled.
  bool GetDeviceState(State& out);
  bool IsDown(std::uint8_t key) const;

  // Print Screen is latched: the system sees only its release, so a press is
  // kept until it has been asked for once.
  void LatchPrintScreen();
  bool TakePrintScreen();

 private:
  struct KeyEvent {
    std::uint8_t key;
    bool down;
  };
  // A tick that stalls for long must not let the queue grow without end:
  // beyond this the oldest events are folded into the state at once.
  static constexpr std::size_t kMaxQueued = 512;
  // Three render ticks without a pump.
  static constexpr std::int64_t kStalePumpMs = 30;

  static const Clock& DefaultClock();
  // Applies the queue as far as one poll may see (all of it when whole).
  void Replay(bool whole);
  void Apply(const KeyEvent& event) { state_[event.key] = event.down ? 0x80 : 0; }

  mutable std::mutex mutex_;
  State state_{};
  std::deque<KeyEvent> queued_;
  const Clock& clock_;
  std::optional<std::int64_t> lastPump_;
  bool acquired_ = false;
  bool printScreenLatched_ = false;
};

}  // namespace platform
