#pragma once

#include <cstdint>

namespace ui {
class StatusController;
}

namespace input {

class PopupConfirms;

// What confirming the status tab's popups does: the training question
// (message purpose 17) trains the row pressed, and the box closes as boxes
// usually do.
class StatusConfirms {
 public:
  static constexpr std::int32_t kTrainingPurpose = 17;

  explicit StatusConfirms(ui::StatusController& status) : status_(status) {}

  void Register(PopupConfirms& confirms);

 private:
  ui::StatusController& status_;
};

}  // namespace input
