/*
 * Acts only while Enter is down and the program is in the menu state, choosing its action by the
 * current menu screen and by which box has focus; with no edits or hub service it does nothing.
 */
#include "input/login_keys.h"

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "input/key_board.h"
#include "platform/key_codes.h"
#include "ui/edit.h"
#include "ui/edits.h"

namespace input {

bool LoginKeys::Run(KeyBoard& keys) {
  const MenuInputServices& s = actions_.Services();
  // Every exit returns true, so a missing service or an unpressed Enter never stops the stage
  // chain.
  if (!keys.IsDown(platform::DIK_RETURN) || !s.edits || !s.hub) return true;
  if (s.hub->GetState() != core::kStateMenu) return true;
  const std::int32_t screen = actions_.Screen();
  if (screen == core::kScreenLogin && s.edits->HasFocus(ui::kEditLoginPassword)) {
    actions_.SendBoxLogin();
  } else if (screen == core::kScreenAccountLogin && s.edits->HasFocus(ui::kEditAccount) &&
             !actions_.BoxText(ui::kEditAccount).empty()) {
    actions_.OpenKeypadScreen();
    // The Enter that opened the keypad types no key while it is held.
    keys.GetFields().softpadLock = kKeypadLockTicks;
  }
  return true;
}

}  // namespace input
