#pragma once

#include <cstdint>

namespace ui {
class GamePopups;
}
namespace windows {
class BankController;
class ChestController;
class LockerController;
}  // namespace windows

namespace input {

class PopupConfirms;

// What confirming the bank's, the locker's and the chest's popups does: the
// bank's deposit and withdraw amount boxes send their request for the number
// typed and its upgrade question buys the larger locker; the amount boxes of
// an item dropped on the chest or the locker put that many pieces in.
class StoreConfirms {
 public:
  static constexpr std::int32_t kUpgradePurpose = 25;
  static constexpr std::int32_t kChestAmountPurpose = 5;
  static constexpr std::int32_t kDepositAmountPurpose = 6;
  static constexpr std::int32_t kWithdrawAmountPurpose = 7;
  static constexpr std::int32_t kLockerAmountPurpose = 10;

  // Registers the five purposes; the popups and the windows outlive the
  // registry.
  static void Register(PopupConfirms& confirms, const ui::GamePopups& popups,
                       windows::BankController& bank, windows::LockerController& locker,
                       windows::ChestController& chest);
};

}  // namespace input
