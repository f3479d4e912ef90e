#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// Family Door: a door the own character asked for opens, or stays locked
// for want of its key.
class DoorMessages {
 public:
  static constexpr std::int32_t kOpenSound = 24;

  // The door at the cell opens, heard from where it is.
  static void Door13(const DispatchServices& services, const Message& message);
  // Locked: the status line and the message box name the key it needs.
  static void Door14(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
