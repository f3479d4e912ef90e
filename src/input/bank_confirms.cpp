/*
 * Binds the bank's three popup purposes to the bank window. The upgrade question confirms the
 * upgrade and then closes with default close settings, and both amount boxes pass the typed number
 * on.
 */
#include "input/bank_confirms.h"

#include "input/popup_confirms.h"
#include "windows/bank_controller.h"

namespace input {

void BankConfirms::Register(PopupConfirms& confirms, windows::BankController& bank) {
  confirms.OnMessage(kUpgradePurpose, [&bank]() -> std::optional<PopupClose> {
    bank.ConfirmUpgrade();
    return PopupClose{};
  });
  confirms.OnAmount(kDepositAmountPurpose, [&bank](std::int32_t n) { bank.Deposit(n); });
  confirms.OnAmount(kWithdrawAmountPurpose, [&bank](std::int32_t n) { bank.Withdraw(n); });
}

}  // namespace input
