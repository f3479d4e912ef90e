#include "input/chat_enter_keys.h"

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "input/chat_line.h"
#include "input/key_board.h"
#include "platform/key_codes.h"
#include "ui/edit.h"
#include "ui/edits.h"

namespace input {

bool ChatEnterKeys::Run(KeyBoard& keys) {
  KeyBoard::Fields& fields = keys.GetFields();
  if (fields.enterLock > 0) --fields.enterLock;
  if (!keys.IsDown(platform::DIK_RETURN)) return true;
  fields.enterLock = kEnterLockTicks;
  if (game_) game_->ResetIdle();
  core::AnimationController* hub = keys.Links().hub;
  ui::Edits* edits = keys.Links().edits;
  // Only in the game: on the menu screens the count-down would hold back the
  // first letters typed right after Enter (an account name after Play).
  if (hub && edits && hub->GetState() == core::kStateGame && hub->KeyCooldownOver()) {
    edits->PressEnter();
    if (edits->HasFocus(ui::kEditChatLine)) {
      if (!edits->GetText(ui::kEditChatLine).empty() && hub->AllowAction()) {
        hub->StartKeyCooldown();
        hub->UseAction();
        chatLine_.Handle();
        edits->PressEscape();
      }
    } else {
      if (captcha_ && edits->HasFocus(ui::kEditCaptcha)) captcha_->Submit();
      hub->StartKeyCooldown();
    }
  }
  if (loginKeys_) loginKeys_->Run(keys);
  return true;
}

}  // namespace input
