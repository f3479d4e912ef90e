#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/own_action_services.h"

namespace test_support {

// The game screen around the view as a log: "status K 'text'" and
// "message B P 'caption' 'text'" lines, "cancel cast" and "leave game".
class LoggingGameScreen final : public ui::GameScreenService {
 public:
  explicit LoggingGameScreen(std::vector<std::string>& log) : log_(log) {}
  void SetStatusMessage(std::int32_t kind, const std::string& text) override {
    log_.push_back("status " + std::to_string(kind) + " '" + text + "'");
  }
  void ShowMessage(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                   const std::string& text) override {
    log_.push_back("message " + std::to_string(buttons) + " " + std::to_string(purpose) + " '" +
                   caption + "' '" + text + "'");
  }
  void CancelCast() override { log_.push_back("cancel cast"); }
  void LeaveGame() override { log_.push_back("leave game"); }

 private:
  std::vector<std::string>& log_;
};

}  // namespace test_support
