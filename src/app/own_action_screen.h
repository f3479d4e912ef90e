#pragma once

#include "core/animation_controller.h"
#include "ui/own_action_services.h"

namespace app {

// The game screen as the own-character actions reach it: the status line and
// the way back to the menu through the interface controller, the message box
// through the in-game popups once they are made. There is no spell panel
// yet, so no cast is under way to cancel.
class OwnActionScreen final : public ui::GameScreenService {
 public:
  explicit OwnActionScreen(core::AnimationController& hub) : hub_(hub) {}

  void SetStatusMessage(std::int32_t kind, const std::string& text) override {
    if (core::InterfaceControllerService* ui = hub_.Controllers().interface.get())
      ui->SetStatusMessage(kind, text);
  }
  void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                   const std::string& text) override {
    if (core::GameControllerService* popups = hub_.Controllers().game.get())
      popups->ShowMessage(buttons, purpose, caption, text);
  }
  void CancelCast() override {}
  void LeaveGame() override {
    if (core::InterfaceControllerService* ui = hub_.Controllers().interface.get()) ui->LeaveGame();
  }

 private:
  core::AnimationController& hub_;
};

}  // namespace app
