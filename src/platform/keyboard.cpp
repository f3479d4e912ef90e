#include "platform/keyboard.h"

namespace platform {

const Clock& Keyboard::DefaultClock() {
  static const SystemClock clock;
  return clock;
}

void Keyboard::KeyDown(std::uint8_t key) {
  if (key == 0) return;
  std::lock_guard lock(mutex_);
  queued_.push_back({key, true});
  if (key == DIK_SYSRQ) printScreenLatched_ = true;
  while (queued_.size() > kMaxQueued) {
    Apply(queued_.front());
    queued_.pop_front();
  }
}

void Keyboard::KeyUp(std::uint8_t key) {
  if (key == 0) return;
  std::lock_guard lock(mutex_);
  queued_.push_back({key, false});
  while (queued_.size() > kMaxQueued) {
    Apply(queued_.front());
    queued_.pop_front();
  }
}

void Keyboard::Withdraw(std::uint8_t key) {
  if (key == 0) return;
  std::lock_guard lock(mutex_);
  if (!queued_.empty() && queued_.back().key == key && queued_.back().down) {
    queued_.pop_back();
    return;
  }
  queued_.push_back({key, false});
}

void Keyboard::ReleaseAll() {
  std::lock_guard lock(mutex_);
  queued_.clear();
  state_.fill(0);
}

bool Keyboard::Acquire() {
  std::lock_guard lock(mutex_);
  acquired_ = true;
  return true;
}

void Keyboard::Unacquire() {
  std::lock_guard lock(mutex_);
  acquired_ = false;
}

bool Keyboard::IsAcquired() const {
  std::lock_guard lock(mutex_);
  return acquired_;
}

void Keyboard::Replay(bool whole) {
  // One poll takes the events up to the first release after a new press, so
  // every press is seen with the keys held with it (Shift, or the Ctrl of
  // Ctrl+V); and a key released in this poll is pressed again only in the
  // next, or the two presses of a doubled letter would read as one held key.
  std::array<bool, 256> released{};
  bool pressed = false;
  while (!queued_.empty()) {
    const KeyEvent event = queued_.front();
    if (!whole && (event.down ? released[event.key] : pressed)) return;
    queued_.pop_front();
    if (event.down && state_[event.key] == 0) pressed = true;
    if (!event.down && state_[event.key] != 0) released[event.key] = true;
    Apply(event);
  }
}

void Keyboard::MarkPumped() {
  std::lock_guard lock(mutex_);
  lastPump_ = clock_.SteadyMilliseconds();
}

bool Keyboard::GetDeviceState(State& out) {
  std::lock_guard lock(mutex_);
  if (acquired_ && lastPump_ && clock_.SteadyMilliseconds() - *lastPump_ > kStalePumpMs)
    return false;
  Replay(!acquired_);
  if (!acquired_) {
    out.fill(0);
    return false;
  }
  out = state_;
  return true;
}

bool Keyboard::IsDown(std::uint8_t key) const {
  std::lock_guard lock(mutex_);
  return (state_[key] & 0x80) != 0;
}

void Keyboard::LatchPrintScreen() {
  std::lock_guard lock(mutex_);
  printScreenLatched_ = true;
}

bool Keyboard::TakePrintScreen() {
  std::lock_guard lock(mutex_);
  const bool latched = printScreenLatched_;
  printScreenLatched_ = false;
  return latched;
}

}  // namespace platform
