/*
 * Registers the confirm handlers of the priest's, inn's and law office's popups with
 * PopupConfirms, one per purpose. Register copies the services into a local value and each lambda
 * captures that copy, so the handlers hold no reference to this object. Each handler checks its
 * own service before use.
 */
#include "input/npc_service_confirms.h"

#include "input/popup_confirms.h"
#include "protocol/packet_operator.h"
#include "windows/inn_controller.h"
#include "windows/law_controller.h"
#include "windows/priest_controller.h"

namespace input {

void NpcServiceConfirms::Register(PopupConfirms& confirms) const {
  const NpcServiceConfirmsServices s = s_;
  // Yields the priest only when it has an NPC and a packet operator exists, so callers may use
  // s.requests without checking it again.
  const auto priestNumber = [s]() -> const windows::PriestController* {
    return s.priest && s.priest->HasNpc() && s.requests ? s.priest : nullptr;
  };
  confirms.OnMessage(kOfferPurpose, [s, priestNumber]() -> std::optional<PopupClose> {
    if (const windows::PriestController* priest = priestNumber())
      s.requests->SendPriest2(priest->GetNpc());
    return PopupClose{};
  });
  confirms.OnMessage(kSecondOfferPurpose, [s, priestNumber]() -> std::optional<PopupClose> {
    if (const windows::PriestController* priest = priestNumber())
      s.requests->SendPriest10(priest->GetNpc());
    return PopupClose{};
  });
  confirms.OnQuestion(kAskPurpose, [s]() -> std::optional<PopupClose> {
    if (s.openInputBox)
      s.openInputBox(kNamePurpose, s.text ? s.text(kNameCaption) : "", kNameFilter,
                     kNameMaxLength);
    // The question closes with redraw false, right after the name box has been asked for.
    return PopupClose{.redraw = false};
  });
  confirms.OnInput(kNamePurpose, [s, priestNumber](const std::string& typed) {
    // A name under kMinimumName characters, such as "Bob", sends nothing, but true is still
    // returned, so the box closes anyway.
    if (typed.size() >= kMinimumName)
      if (const windows::PriestController* priest = priestNumber())
        s.requests->SendPriest1(priest->GetNpc(), typed);
    return true;
  });
  // The inn's box closes without giving the text boxes back.
  confirms.OnMessage(kRestPurpose, [s]() -> std::optional<PopupClose> {
    if (s.inn) s.inn->ConfirmRest();
    return PopupClose{.reshow = false};
  });
  // Without an inn the box just closes; otherwise the inn's Answer decides whether it closes.
  confirms.OnInput(kAnswerPurpose,
                   [s](const std::string& typed) { return s.inn ? s.inn->Answer(typed) : true; });
  // Both law purposes share one handler, and the purpose is passed on so the law controller can
  // tell the two names apart.
  for (const std::int32_t purpose : {kFirstLawPurpose, kSecondLawPurpose})
    confirms.OnInput(purpose, [s, purpose](const std::string& typed) {
      if (s.law) s.law->ConfirmName(purpose, typed);
      return true;
    });
}

}  // namespace input
