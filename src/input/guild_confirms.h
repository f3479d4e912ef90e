#pragma once

#include <cstdint>

namespace windows {
class GuildController;
}

namespace input {

class PopupConfirms;

// What confirming the guild's popups does: leaving, founding and disbanding
// the guild by the message boxes, answering the server's invitation and a
// player's application by the questions, and the guild window's input
// boxes, forms and deposit amount, each sending its guild request.
class GuildConfirms {
 public:
  static constexpr std::int32_t kLeavePurpose = 12;
  static constexpr std::int32_t kFoundPurpose = 13;
  static constexpr std::int32_t kDisbandPurpose = 14;
  static constexpr std::int32_t kInvitationPurpose = 2;
  static constexpr std::int32_t kApplicantPurpose = 3;
  static constexpr std::int32_t kInputPurposes[] = {2, 3, 4, 5};
  static constexpr std::int32_t kFormPurposes[] = {1, 2, 3, 4};
  static constexpr std::int32_t kDepositPurpose = 11;

  // Registers the purposes; the window outlives the registry.
  static void Register(PopupConfirms& confirms, windows::GuildController& guild);
};

}  // namespace input
