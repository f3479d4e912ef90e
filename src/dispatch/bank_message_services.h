#pragma once

namespace windows {
class BankController;
}

namespace dispatch {

// What the bank messages reach besides the inventory, the own values, the
// chat and the status line. The system-tab line of an upgrade goes through
// the shop messages' quiet line. A missing one leaves out what it would do.
struct BankMessageServices {
  windows::BankController* bank = nullptr;
};

}  // namespace dispatch
