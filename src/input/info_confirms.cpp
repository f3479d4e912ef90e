/*
 * Registers the report window's question input and report form. Both purposes are checked at
 * compile time against the report window's own, so the two cannot differ unnoticed. Each confirm
 * sends its request and then shows the thanks message box.
 */
#include "input/info_confirms.h"

#include <vector>

#include "input/popup_confirms.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/report_controller.h"

namespace input {

static_assert(InfoConfirms::kQuestionPurpose == windows::ReportController::kQuestionPurpose);
static_assert(InfoConfirms::kReportPurpose == windows::ReportController::kReportPurpose);

namespace {

void Thank(const InfoConfirmServices& s) {
  if (s.popups && s.pairedText)
    s.popups->ShowMessage(1, 0, s.pairedText(InfoConfirms::kThanksNotice, false),
                          s.pairedText(InfoConfirms::kThanksNotice, true));
}

}  // namespace

void InfoConfirms::Register(PopupConfirms& confirms, InfoConfirmServices services) {
  // The box closes after its notice all the same.
  confirms.OnInput(kQuestionPurpose, [s = services](const std::string& typed) {
    if (s.requests) s.requests->SendInfo20(typed);
    Thank(s);
    return true;
  });
  confirms.OnForm(kReportPurpose, [s = services](const std::vector<std::string>& fields) {
    // A form with fewer fields than expected sends empty strings in their place. For example, a
    // single field sends that name with an empty reason.
    const std::string name = fields.empty() ? std::string() : fields[0];
    const std::string reason = fields.size() < 2 ? std::string() : fields[1];
    if (s.requests) s.requests->SendInfo21(name, reason);
    // The form is closed before the thanks box opens, so the notice is shown after the form has
    // gone.
    if (s.popups) s.popups->CloseForm();
    Thank(s);
  });
}

}  // namespace input
