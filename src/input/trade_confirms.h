#pragma once

#include <cstdint>
#include <functional>
#include <string>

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
  windows::TradeController* trade = nullptr;
  protocol::PacketOperator* requests = nullptr;
  ui::GamePopups* popups = nullptr;
  // The player whose trade request waits in the message box.
  std::function<std::int32_t()> pendingRequester;
  // The own carried weight is below its maximum.
  std::function<bool()> belowMaxWeight;
  std::function<void(std::int32_t kind, const std::string& text)> statusMessage;
  std::function<std::string(std::int32_t)> text;
  std::function<void()> disableTyping;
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
