#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}

namespace input {

class PopupConfirms;

// What the report window's popups reach; any may be missing.
struct InfoConfirmServices {
  core::ServicePtr<protocol::PacketOperator> requests{"input::InfoConfirmServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"input::InfoConfirmServices::popups"};
  // A language text pair's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"input::InfoConfirmServices::pairedText"};
};

// What confirming the report window's popups does: the question typed into
// the input box and the report form's name and reason go to the server,
// and a notice thanks the player.
class InfoConfirms {
 public:
  static constexpr std::int32_t kQuestionPurpose = 10;
  static constexpr std::int32_t kReportPurpose = 5;
  static constexpr std::int32_t kThanksNotice = 135;

  static void Register(PopupConfirms& confirms, InfoConfirmServices services);
};

}  // namespace input
