#pragma once

namespace windows {
class BankController;
class ChestController;
class LockerController;
}  // namespace windows

namespace dispatch {

// What the bank, locker and chest messages reach besides the inventory, the
// own values, the chat and the status line. The system-tab line of a locker
// upgrade goes through the shop messages' quiet line. A missing one leaves
// out what it would do.
struct StoreMessageServices {
  windows::BankController* bank = nullptr;
  windows::ChestController* chest = nullptr;
  windows::LockerController* locker = nullptr;
};

}  // namespace dispatch
