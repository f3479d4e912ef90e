#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Item family: items put on and taken off the map, given, set, picked
// up, dropped, destroyed, taken away and used, keeping the map items, the
// inventory, the own status values and the status line in step. None sends
// a request.
class ItemMessages {
 public:
  // The own character's statistics block (26 bytes): maximum HP and TP, the
  // six base statistics, the five derived values.
  static void ReadStatistics(const DispatchServices& services, const MessageFields& fields,
                             std::size_t position);
  // A 4-byte amount; the values past the top of 32 bits are held at it.
  static std::int32_t Amount4(const MessageFields& fields, std::size_t position);

  // An item is put on the map, protected for ten steps.
  static void Item7(const DispatchServices& services, const Message& message);
  // An item leaves the map.
  static void Item4(const DispatchServices& services, const Message& message);
  // An item is given (added or set).
  static void Item26(const DispatchServices& services, const Message& message);
  // An item's amount is set.
  static void Item28(const DispatchServices& services, const Message& message);
  // The own pick-up is done.
  static void Item27(const DispatchServices& services, const Message& message);
  // The own drop is done.
  static void Item24(const DispatchServices& services, const Message& message);
  // The own destroy is done.
  static void Item25(const DispatchServices& services, const Message& message);
  // An item is taken away.
  static void Item5(const DispatchServices& services, const Message& message);
  // The own use is done; its effect by the item's type.
  static void Item3(const DispatchServices& services, const Message& message);
  // The pick-up was refused.
  static void Item16(const DispatchServices& services, const Message& message);
  // A character's level rose.
  static void Item2(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
