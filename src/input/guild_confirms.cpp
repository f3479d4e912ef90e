#include "input/guild_confirms.h"

#include "input/popup_confirms.h"
#include "windows/guild_controller.h"

namespace input {

void GuildConfirms::Register(PopupConfirms& confirms, windows::GuildController& guild) {
  confirms.OnMessage(kLeavePurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmLeave();
    return PopupClose{};
  });
  confirms.OnMessage(kFoundPurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmFound();
    return PopupClose{};
  });
  confirms.OnMessage(kDisbandPurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmDisband();
    return PopupClose{};
  });
  confirms.OnQuestion(kInvitationPurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmInvitation();
    return PopupClose{};
  });
  confirms.OnQuestion(kApplicantPurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmApplicant();
    return PopupClose{};
  });
  for (const std::int32_t purpose : kInputPurposes)
    confirms.OnInput(purpose, [&guild, purpose](const std::string& typed) {
      return guild.ConfirmInput(purpose, typed);
    });
  for (const std::int32_t purpose : kFormPurposes)
    confirms.OnForm(purpose, [&guild, purpose](const std::vector<std::string>& fields) {
      guild.ConfirmForm(purpose, fields);
    });
  confirms.OnAmount(kDepositPurpose, [&guild](std::int32_t amount) { guild.ConfirmDeposit(amount); });
}

}  // namespace input
