#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Barber family: the barber opens, and the haircut is paid for and
// shows. None sends a request.
class BarberMessages {
 public:
  static constexpr std::int32_t kPaidSound = 26;
  // A message without its two prices costs 20 a level.
  static constexpr std::size_t kFullSize = 9;
  static constexpr std::int32_t kDefaultLevelPrice = 20;

  static void Barber13(const DispatchServices& services, const Message& message);
  static void Barber5(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
