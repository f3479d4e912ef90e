#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// Sitting down on the floor (family Sit) or on a chair (family Chair),
// standing up again, and emotes. Each only queues the pose on the character;
// the characters' tick carries it out. Actions 3 and 14 are the own
// character's (its id comes from the connection), 8 and 4 name the
// character. A character the list does not hold is never asked for; a
// direction outside 0 to 3 or a cell off the map drops the message.
class Seating {
 public:
  static constexpr std::int32_t kSitSound = 13;
  static constexpr std::int32_t kFirstEmote = 1;
  static constexpr std::int32_t kLastEmote = 14;

  // Sit 3 and 8: on the floor; a character on a step-effect cell also shows
  // the effect and its sound.
  static void Sit3(const DispatchServices& services, const Message& message);
  static void Sit8(const DispatchServices& services, const Message& message);
  // Chair 3 and 8: on a chair.
  static void Chair3(const DispatchServices& services, const Message& message);
  static void Chair8(const DispatchServices& services, const Message& message);
  // Sit 14 and Chair 14 (the own character), Sit 4 and Chair 4: standing up.
  static void StandUp14(const DispatchServices& services, const Message& message);
  static void StandUp4(const DispatchServices& services, const Message& message);
  // Emote 8: emotes 1 to 14 only.
  static void Emote8(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
