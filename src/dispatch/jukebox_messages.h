#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Jukebox family: the music a map or a jukebox starts, the jukebox's
// window and its payment, and the notes other players play. None sends a
// request.
class JukeboxMessages {
 public:
  static constexpr std::int32_t kPaidSound = 26;
  static constexpr std::int32_t kStatusKind = 4;
  static constexpr std::int32_t kOpenedText = 280;
  static constexpr std::int32_t kDirections = 4;

  // A map music track.
  static void Jukebox8(const DispatchServices& services, const Message& message);
  // A jukebox song starts near the player.
  static void Jukebox10(const DispatchServices& services, const Message& message);
  // The jukebox refused: a song is playing.
  static void Jukebox3(const DispatchServices& services, const Message& message);
  // The song was paid for.
  static void Jukebox5(const DispatchServices& services, const Message& message);
  // The jukebox opens.
  static void Jukebox13(const DispatchServices& services, const Message& message);
  // Another player's note.
  static void Jukebox15(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
