#include "input/trade_confirms.h"

#include "input/popup_confirms.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/service_notices.h"
#include "windows/trade_controller.h"

namespace input {

using windows::TradeController;

void TradeConfirms::Register(PopupConfirms& confirms, TradeConfirmServices s) {
  // A refused request replaces the box by its notice.
  confirms.OnMessage(TradeController::kRequestPurpose, [s]() -> std::optional<PopupClose> {
    if (s.belowMaxWeight && !s.belowMaxWeight()) {
      windows::ServiceNotices(s.popups, s.disableTyping, s.statusMessage, s.text)
          .Refuse(kTooHeavyText);
      return std::nullopt;
    }
    if (s.requests) s.requests->SendTrade2(s.pendingRequester ? s.pendingRequester() : -1);
    return PopupClose{.redraw = false};
  });
  // The window refuses when the inventory could not take the exchange, and
  // its notice then replaces the box.
  confirms.OnMessage(TradeController::kAgreePurpose, [s]() -> std::optional<PopupClose> {
    if (s.trade && !s.trade->ConfirmAgreement()) return std::nullopt;
    return PopupClose{.redraw = true, .reshow = false};
  });
  confirms.OnAmount(TradeController::kOfferAmountPurpose, [s](std::int32_t n) {
    if (s.trade && s.popups) s.trade->OfferAmount(s.popups->amount.value1, n);
  });
}

}  // namespace input
