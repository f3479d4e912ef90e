#pragma once

#include <memory>

#include "core/ui_services.h"
#include "ui/game_popups.h"

namespace app {

// The hub's hold on the game's popups (Escape closes them, the connection
// and the quit key open the message box): the popups live in the game
// controller, which the hub does not own.
class GamePopupsLink final : public core::GameControllerService {
 public:
  explicit GamePopupsLink(ui::GamePopups& popups) : popups_(popups) {}

  bool MessageBoxOpen() const override { return popups_.MessageBoxOpen(); }
  void CloseMessageBox() override { popups_.CloseMessageBox(); }
  bool QuestionOpen() const override { return popups_.QuestionOpen(); }
  void CloseQuestion() override { popups_.CloseQuestion(); }
  bool InputBoxOpen() const override { return popups_.InputBoxOpen(); }
  void CloseInputBox() override { popups_.CloseInputBox(); }
  bool FormOpen() const override { return popups_.FormOpen(); }
  void CloseForm() override { popups_.CloseForm(); }
  bool AmountBoxOpen() const override { return popups_.AmountBoxOpen(); }
  void CloseAmountBox() override { popups_.CloseAmountBox(); }
  void ClosePlayerMenu() override { popups_.ClosePlayerMenu(); }
  void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                   const std::string& text) override {
    popups_.ShowMessage(buttons, purpose, caption, text);
  }

 private:
  ui::GamePopups& popups_;
};

}  // namespace app
