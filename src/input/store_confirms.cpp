/*
 * Binds the store windows' purposes in the popup registry: the upgrade message calls the bank, and
 * the amount boxes pass the typed number on. The chest and locker handlers read the dropped item
 * from the popups' amount box when the confirm runs, not at registration, so each uses the box
 * currently shown.
 */
#include "input/store_confirms.h"

#include "input/popup_confirms.h"
#include "ui/game_popups.h"
#include "windows/bank_controller.h"
#include "windows/chest_controller.h"
#include "windows/locker_controller.h"

namespace input {

void StoreConfirms::Register(PopupConfirms& confirms, const ui::GamePopups& popups,
                             windows::BankController& bank, windows::LockerController& locker,
                             windows::ChestController& chest) {
  confirms.OnMessage(kUpgradePurpose, [&bank]() -> std::optional<PopupClose> {
    bank.ConfirmUpgrade();
    return PopupClose{.reshow = false};
  });
  confirms.OnAmount(kDepositAmountPurpose, [&bank](std::int32_t n) { bank.Deposit(n); });
  confirms.OnAmount(kWithdrawAmountPurpose, [&bank](std::int32_t n) { bank.Withdraw(n); });
  // The box keeps the dropped item as its first value.
  confirms.OnAmount(kChestAmountPurpose,
                    [&popups, &chest](std::int32_t n) { chest.PutIn(popups.amount.value1, n); });
  confirms.OnAmount(kLockerAmountPurpose, [&popups, &locker](std::int32_t n) {
    locker.StoreAmount(popups.amount.value1, n);
  });
}

}  // namespace input
