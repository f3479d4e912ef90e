#pragma once

#include "input/input_services.h"
#include "input/menu_actions.h"

namespace input {

// Enter on the two login screens, after the chat stage's own Enter: with the
// password box focused it sends the login, with the account box of the
// account-only screen focused it moves on to the keypad. It acts on every
// tick that Enter is down; the first action changes what it looks at, so a
// held Enter acts once. It always lets the next stage run.
class LoginKeys final : public KeyStage {
 public:
  static constexpr std::uint8_t kKeypadLockTicks = 24;

  explicit LoginKeys(const MenuActions& actions) : actions_(actions) {}

  bool Run(KeyBoard& keys) override;

 private:
  const MenuActions& actions_;
};

}  // namespace input
