/*
 * Binds the guild window's popup purposes to its confirm actions in the registry. Each message box
 * and question calls its single confirm and closes with a default PopupClose. The input and form
 * purposes share one guild method each, which receives the purpose so it can tell them apart. The
 * deposit amount has its own method.
 */
#include "input/guild_confirms.h"

#include "input/popup_confirms.h"
#include "windows/guild_controller.h"

namespace input {

using G = windows::GuildController;

void GuildConfirms::Register(PopupConfirms& confirms, windows::GuildController& guild) {
  // The guild is captured by reference, so it must outlive every callback registered here.
  confirms.OnMessage(G::kLeavePurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmLeave();
    return PopupClose{};
  });
  confirms.OnMessage(G::kFoundPurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmFound();
    return PopupClose{};
  });
  confirms.OnMessage(G::kDisbandPurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmDisband();
    return PopupClose{};
  });
  confirms.OnQuestion(G::kInvitePurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmInvitation();
    return PopupClose{};
  });
  confirms.OnQuestion(G::kApplicantPurpose, [&guild]() -> std::optional<PopupClose> {
    guild.ConfirmApplicant();
    return PopupClose{};
  });
  for (const std::int32_t purpose : {G::kJoinInputPurpose, G::kDescriptionInputPurpose,
                                     G::kDismissInputPurpose, G::kLookupInputPurpose})
    confirms.OnInput(purpose, [&guild, purpose](const std::string& typed) {
      return guild.ConfirmInput(purpose, typed);
    });
  for (const std::int32_t purpose : {G::kFoundFormPurpose, G::kRecruitFormPurpose,
                                     G::kRankNamesFormPurpose, G::kRankFormPurpose})
    confirms.OnForm(purpose, [&guild, purpose](const std::vector<std::string>& fields) {
      guild.ConfirmForm(purpose, fields);
    });
  confirms.OnAmount(G::kDepositPurpose,
                    [&guild](std::int32_t amount) { guild.ConfirmDeposit(amount); });
}

}  // namespace input
