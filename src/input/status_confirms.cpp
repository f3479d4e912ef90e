/*
 * Binds the status tab's training confirm to the controller, which must outlive the registry; the
 * static_assert keeps both purpose numbers equal.
 */
#include "input/status_confirms.h"

#include "input/popup_confirms.h"
#include "ui/status_controller.h"

namespace input {

static_assert(StatusConfirms::kTrainingPurpose == ui::StatusController::kTrainingPurpose);

void StatusConfirms::Register(PopupConfirms& confirms) {
  confirms.OnMessage(kTrainingPurpose, [&status = status_]() -> std::optional<PopupClose> {
    status.ConfirmTraining();
    return PopupClose{};
  });
}

}  // namespace input
