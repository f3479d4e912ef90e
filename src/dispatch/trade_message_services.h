#pragma once

#include <cstdint>
#include <functional>

namespace windows {
class TradeController;
}

namespace dispatch {

// What the trade messages reach besides the inventory, the own values, the
// message box, the text boxes and the status line. A missing one leaves out
// what it would do.
struct TradeMessageServices {
  windows::TradeController* trade = nullptr;
  // The player whose trade request waits in the message box.
  std::function<void(std::int32_t id)> setPendingRequester;
  std::function<bool()> messageBoxOpen;
  std::function<bool()> chestOpen;
  // The status tab's gold value, which a completed trade moves.
  std::function<std::int32_t()> ownGold;
};

}  // namespace dispatch
