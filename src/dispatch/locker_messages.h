#pragma once

#include <cstdint>
#include <string>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Locker messages that speak of what the locker holds: it opens, a
// put-in or a take-out lands. None sends a request. The upgrade and the
// capacity are the bank's (BankMessages).
class LockerMessages {
 public:
  static constexpr std::int32_t kLockerSound = 4;
  static constexpr std::int32_t kTitleText = 146;
  static constexpr std::int32_t kOpenedText = 147;
  static constexpr std::int32_t kTakeHintText = 116;
  // The bottom panel's inventory tab.
  static constexpr std::int32_t kInventoryTab = 6;

  // The locker opens: its cell (1 byte each), then what it holds.
  static void Locker13(const DispatchServices& services, const Message& message);
  // A put-in: the item's amount held and the weights, then the whole
  // locker; unchanged items keep their places, changed ones light up. On
  // the inventory tab the drag that brought the item is finished.
  static void Locker3(const DispatchServices& services, const Message& message);
  // A take-out: the amount taken and the weights, then the whole locker.
  static void Locker27(const DispatchServices& services, const Message& message);
  // "Name's " and the locker's title text.
  static std::string Title(const DispatchServices& services);
};

}  // namespace dispatch
