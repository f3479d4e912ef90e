/*
 * Registers the inventory's message, input and amount confirms. Each callback captures its own
 * copy of the services, so none of them depends on this object's lifetime.
 */
#include "input/item_confirms.h"

#include "input/popup_confirms.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/inventory_controller.h"
#include "windows/item_use.h"

namespace input {

void ItemConfirms::Register(PopupConfirms& confirms) const {
  using windows::InventoryController;
  const ItemConfirmServices s = s_;
  confirms.OnMessage(windows::ItemUse::kMessageUseItem, [s]() -> std::optional<PopupClose> {
    if (s.requests && s.inventory) s.requests->SendItem10(s.inventory->UseItemId());
    return PopupClose{};
  });
  confirms.OnMessage(InventoryController::kMessageJunk, [s]() -> std::optional<PopupClose> {
    if (s.requests && s.inventory) s.requests->SendItem25(s.inventory->JunkItemId(), 1);
    PopupClose close;
    // Unlike the use confirm, the junk confirm closes with reshow turned off.
    close.reshow = false;
    return close;
  });
  confirms.OnInput(windows::ItemUse::kInputTitle, [s](const std::string& typed) {
    if (s.requests && s.inventory) s.requests->SendItem21(s.inventory->UseItemId(), typed);
    return true;
  });
  // An amount of 0 (a box emptied down to "0") sends nothing.
  confirms.OnAmount(InventoryController::kAmountDrop, [s](std::int32_t n) {
    if (n <= 0 || !s.requests || !s.popups) return;
    const ui::GamePopups::AmountBox& box = s.popups->amount;
    // The drop goes to the item and the target cell stored in the amount box when it was opened,
    // not to where the pointer is now.
    s.requests->SendItem24(box.value1, n, box.target1, box.target2);
  });
  confirms.OnAmount(InventoryController::kAmountJunk, [s](std::int32_t n) {
    if (n <= 0 || !s.requests || !s.popups) return;
    s.requests->SendItem25(s.popups->amount.value1, n);
  });
}

}  // namespace input
