#pragma once

#include <cstdint>

namespace windows {
class BankController;
}

namespace input {

class PopupConfirms;

// What confirming the bank's popups does: the deposit and the withdraw
// amount box send their request for the number typed, and the upgrade
// question buys the larger locker.
class BankConfirms {
 public:
  static constexpr std::int32_t kUpgradePurpose = 25;
  static constexpr std::int32_t kDepositAmountPurpose = 6;
  static constexpr std::int32_t kWithdrawAmountPurpose = 7;

  // Registers the three purposes; the window outlives the registry.
  static void Register(PopupConfirms& confirms, windows::BankController& bank);
};

}  // namespace input
