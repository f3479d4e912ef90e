#include "platform/keyboard.h"

namespace platform {

void Keyboard::KeyDown(std::uint8_t key) {
  if (key == 0) return;
  state_[key].store(0x80, std::memory_order_relaxed);
  pressed_[key].store(0x80, std::memory_order_relaxed);
  if (key == DIK_SYSRQ) LatchPrintScreen();
}

void Keyboard::KeyUp(std::uint8_t key) {
  if (key != 0) state_[key].store(0, std::memory_order_relaxed);
}

void Keyboard::ReleaseAll() {
  for (auto& key : state_) key.store(0, std::memory_order_relaxed);
  for (auto& key : pressed_) key.store(0, std::memory_order_relaxed);
}

bool Keyboard::Acquire() {
  acquired_ = true;
  return true;
}

bool Keyboard::GetDeviceState(State& out) {
  if (!acquired_) {
    out.fill(0);
    return false;
  }
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = state_[i].load(std::memory_order_relaxed) |
             pressed_[i].exchange(0, std::memory_order_relaxed);
  return true;
}

bool Keyboard::TakePrintScreen() {
  const bool latched = printScreenLatched_;
  printScreenLatched_ = false;
  return latched;
}

}  // namespace platform
