#pragma once

#include <cstdint>
#include <string>

#include "dispatch/game_services.h"
#include "ui/game_controller.h"

namespace app {

// What the own character's record and the server's messages set in the game
// controller: its record values and its message box.
class OwnRecordLink final : public dispatch::GameService {
 public:
  explicit OwnRecordLink(ui::GameController& game) : game_(game) {}

  void SetRuleValues(std::int32_t value1, std::int32_t value2, std::int32_t value3,
                     std::int32_t value4) override {
    game_.SetRuleValues({value1, value2, value3, value4});
  }
  void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& title,
                   const std::string& text) override {
    game_.Popups().ShowMessage(buttons, purpose, title, text);
  }

 private:
  ui::GameController& game_;
};

}  // namespace app
