#include "platform/keyboard.h"

namespace platform {

void Keyboard::KeyDown(std::uint8_t key) {
  if (key == 0) return;
  state_[key] = 0x80;
  if (key == DIK_SYSRQ) LatchPrintScreen();
}

void Keyboard::KeyUp(std::uint8_t key) {
  if (key != 0) state_[key] = 0;
}

bool Keyboard::Acquire() {
  acquired_ = true;
  return true;
}

bool Keyboard::GetDeviceState(State& out) const {
  if (!acquired_) {
    out.fill(0);
    return false;
  }
  out = state_;
  return true;
}

bool Keyboard::TakePrintScreen() {
  const bool latched = printScreenLatched_;
  printScreenLatched_ = false;
  return latched;
}

}  // namespace platform
