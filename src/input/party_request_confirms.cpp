/*
 * Registers confirm actions for both party-request message boxes; each sends its own answer packet
 * for the group controller's pending requester.
 */
#include "input/party_request_confirms.h"

#include "input/popup_confirms.h"
#include "protocol/packet_operator.h"
#include "ui/group_controller.h"

namespace input {

void PartyRequestConfirms::Register(PopupConfirms& confirms) const {
  // No redraw and no sound; the hidden text boxes come back and take input again.
  static constexpr PopupClose kClose{false, true, true, false};
  confirms.OnMessage(kKindZeroPurpose, [this]() -> std::optional<PopupClose> {
    requests_.SendParty2(group_.PendingRequester());
    return kClose;
  });
  confirms.OnMessage(kKindOnePurpose, [this]() -> std::optional<PopupClose> {
    requests_.SendParty2_2(group_.PendingRequester());
    return kClose;
  });
}

}  // namespace input
