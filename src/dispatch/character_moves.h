#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// Other characters walking, turning, attacking and leaving; what is in view
// around the own character; the server's hold on the own actions; the own
// title. A message that names a character the list does not hold asks the
// server for it instead of acting.
class CharacterMoves {
 public:
  static constexpr std::uint8_t kPlayerRequestFamily = 27;
  static constexpr std::uint8_t kRangeRequestFamily = 29;
  static constexpr std::int32_t kHoldSound = 28;
  static constexpr std::int32_t kLeaveSound = 30;
  static constexpr std::int32_t kLeaveEffect = 2;
  static constexpr std::int32_t kNoAttackText = 43;

  // A cell of the current map: 0 to its width and height (without a map, to
  // the largest grid).
  static bool OnMap(const DispatchServices& services, std::int32_t x, std::int32_t y);

  static void Walk3(const DispatchServices& services, const Message& message);
  static void Walk8(const DispatchServices& services, const Message& message);
  static void Walk13(const DispatchServices& services, const Message& message);
  static void Walk14(const DispatchServices& services, const Message& message);
  static void Face8(const DispatchServices& services, const Message& message);
  static void Attack8(const DispatchServices& services, const Message& message);
  static void Attack250(const DispatchServices& services, const Message& message);
  static void PlayerEvent4(const DispatchServices& services, const Message& message);
  static void PlayerEvent8(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
