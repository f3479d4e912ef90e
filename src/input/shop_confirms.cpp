#include "input/shop_confirms.h"

#include "input/popup_confirms.h"
#include "windows/crafter_controller.h"
#include "windows/shop_controller.h"

namespace input {

void ShopConfirms::Register(PopupConfirms& confirms, windows::ShopController& shop,
                            windows::CrafterController& crafter) {
  // A refused buy replaces the question by its notice.
  confirms.OnMessage(kBuyPurpose, [&shop]() -> std::optional<PopupClose> {
    if (!shop.ConfirmBuy()) return std::nullopt;
    return PopupClose{};
  });
  confirms.OnMessage(kSellPurpose, [&shop]() -> std::optional<PopupClose> {
    shop.ConfirmSell();
    return PopupClose{};
  });
  // The crafter asks without turning typing off, and its question gives
  // nothing back when it closes.
  confirms.OnMessage(kCraftPurpose, [&crafter]() -> std::optional<PopupClose> {
    crafter.ConfirmCraft();
    return PopupClose{.redraw = true, .reshow = false, .enableInput = false};
  });
  confirms.OnTypedAmount(kBuyAmountPurpose, [&shop](std::int32_t n, const std::string& typed) {
    shop.AmountChosen(true, n, typed);
  });
  confirms.OnTypedAmount(kSellAmountPurpose, [&shop](std::int32_t n, const std::string& typed) {
    shop.AmountChosen(false, n, typed);
  });
}

}  // namespace input
