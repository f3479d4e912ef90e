#pragma once

#include <cstdint>
#include <string>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Trade family: another player's request, the window's opening, the
// offer updates, each side's agreement, the completed exchange and the end.
// The server runs the exchange; these only show it. None sends a request.
class TradeMessages {
 public:
  static constexpr std::size_t kRecordSize = 6;
  static constexpr std::int32_t kOfferSound = 4;
  // Language texts besides the window's own.
  enum Texts : std::int32_t {
    kTradeWith = 99,
    kPartnerAgreedStatus = 100,
    kPartnerWithdrewStatus = 102,
    kChangedStatus = 110,
    kTradeBegins = 116,
  };
  // Paired texts.
  enum PairedTexts : std::int32_t {
    kRequest = 41,
    kCompleted = 42,
    kChanged = 49,
    kRemovals = 64,
  };

  // Another player asks to trade.
  static void Trade1(const DispatchServices& services, const Message& message);
  // The offers changed (3), or changed after the partner took one back (17,
  // which always tells of the change).
  static void Trade3(const DispatchServices& services, const Message& message);
  // A side's agreement changed.
  static void Trade5(const DispatchServices& services, const Message& message);
  // The trade completed: the inventory and the gold take the exchange.
  static void Trade10(const DispatchServices& services, const Message& message);
  // The window opens.
  static void Trade13(const DispatchServices& services, const Message& message);
  // A player ended the trade.
  static void Trade14(const DispatchServices& services, const Message& message);
  // The own agreement as the server holds it.
  static void Trade16(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
