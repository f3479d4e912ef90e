#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}
namespace windows {
class TradeController;
}

namespace input {

class PopupConfirms;

// What the trade's confirms reach. Any may be missing; what it serves is
// then left out.
struct TradeConfirmServices {
  core::ServicePtr<windows::TradeController> trade{"input::TradeConfirmServices::trade"};
  core::ServicePtr<protocol::PacketOperator> requests{"input::TradeConfirmServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"input::TradeConfirmServices::popups"};
  // The player whose trade request waits in the message box.
  core::Hook<std::int32_t()> pendingRequester{"input::TradeConfirmServices::pendingRequester"};
  // The own carried weight is below its maximum.
  core::Hook<bool()> belowMaxWeight{"input::TradeConfirmServices::belowMaxWeight"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "input::TradeConfirmServices::statusMessage"};
  core::Hook<std::string(std::int32_t)> text{"input::TradeConfirmServices::text"};
  core::Hook<void()> disableTyping{"input::TradeConfirmServices::disableTyping"};
};

// What confirming the trade's popups does: another player's request is
// accepted while the own load allows it, the agreement box agrees, and the
// amount box of a dropped stack offers the number typed.
class TradeConfirms {
 public:
  static constexpr std::int32_t kTooHeavyText = 109;

  // Registers the three purposes; the services outlive the registry.
  static void Register(PopupConfirms& confirms, TradeConfirmServices services);
};

}  // namespace input
