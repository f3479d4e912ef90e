#pragma once

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace windows {
class TradeController;
}

namespace dispatch {

// What the trade messages reach besides the inventory, the own values, the
// message box, the text boxes and the status line. A missing one leaves out
// what it would do.
struct TradeMessageServices {
  core::ServicePtr<windows::TradeController> trade{"dispatch::TradeMessageServices::trade"};
  // The player whose trade request waits in the message box.
  core::Hook<void(std::int32_t id)> setPendingRequester{
      "dispatch::TradeMessageServices::setPendingRequester"};
  core::Hook<bool()> messageBoxOpen{"dispatch::TradeMessageServices::messageBoxOpen"};
  core::Hook<bool()> chestOpen{"dispatch::TradeMessageServices::chestOpen"};
  // The status tab's gold value, which a completed trade moves.
  core::Hook<std::int32_t()> ownGold{"dispatch::TradeMessageServices::ownGold"};
};

}  // namespace dispatch
