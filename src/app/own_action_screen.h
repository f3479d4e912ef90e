#pragma once

#include "core/animation_controller.h"
#include "ui/own_action_services.h"
#include "ui/spell_controller.h"

namespace app {

// The game screen as the own-character actions reach it: the status line and
// the way back to the menu through the interface controller, the message box
// through the in-game popups once they are made, and the spell book's chant
// that walking, attacking and sitting cancel.
class OwnActionScreen final : public ui::GameScreenService {
 public:
  OwnActionScreen(core::AnimationController& hub, ui::SpellController* spells)
      : hub_(hub), spells_(spells) {}

  void SetStatusMessage(std::int32_t kind, const std::string& text) override {
    if (core::InterfaceControllerService* ui = hub_.Controllers().interface.get())
      ui->SetStatusMessage(kind, text);
  }
  void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                   const std::string& text) override {
    if (core::GameControllerService* popups = hub_.Controllers().game.get())
      popups->ShowMessage(buttons, purpose, caption, text);
  }
  void CancelCast() override {
    if (spells_) spells_->CancelCast();
  }
  void LeaveGame() override {
    if (core::InterfaceControllerService* ui = hub_.Controllers().interface.get()) ui->LeaveGame();
  }

 private:
  core::AnimationController& hub_;
  ui::SpellController* spells_;
};

}  // namespace app
