#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// What happens to characters on the map: a hit, a spell's hit and a change
// of looks. Hits queue the attack or the casting, the damage number and the
// health bar; a kill starts the victim's leave countdown with its sound. No
// id is ever asked for: list operations on an absent id do nothing.
class PlayerEvents {
 public:
  static constexpr std::int32_t kKillSound = 62;
  static constexpr std::int32_t kBarTicks = 8;
  static constexpr std::int32_t kShoutColour = 3;
  static constexpr std::int32_t kShoutTicks = 10;

  // PlayerEvent 3: one character hits another.
  static void PlayerEvent3(const DispatchServices& services, const Message& message);
  // PlayerEvent 5: an appearance record.
  static void PlayerEvent5(const DispatchServices& services, const Message& message);
  // PlayerEvent 17: a character's spell hits another; the caster keeps its
  // direction.
  static void PlayerEvent17(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
