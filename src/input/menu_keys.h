#pragma once

#include "input/input_services.h"
#include "input/menu_actions.h"

namespace input {

// The first keyboard stage, on the menu screens only: Enter and Escape on the
// message box and the main screen, pasting into a box, the number keys on
// the character screen and the keys of the soft keypad. It always lets the
// next stage run.
class MenuKeys final : public KeyStage {
 public:
  static constexpr std::uint8_t kEnterLockTicks = 200;
  static constexpr std::uint8_t kSoftpadTypeLock = 24;
  static constexpr std::uint8_t kSoftpadMoveLock = 16;
  static constexpr std::size_t kPasteLength = 64;

  explicit MenuKeys(const MenuActions& actions) : actions_(actions) {}

  bool Run(KeyBoard& keys) override;

 private:
  // True when the stage ends for this tick.
  bool Enter(KeyBoard& keys);
  bool Paste(KeyBoard& keys);
  void Escape(KeyBoard& keys);
  void CharacterKeys(KeyBoard& keys);
  void SoftpadKeys(KeyBoard& keys);
  void CloseMessage();

  const MenuActions& actions_;
};

}  // namespace input
