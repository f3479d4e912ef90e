#pragma once

#include <cstdint>
#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The server's answers about players who need not be in view: the players
// online for the player-list tab, the online names for the friends and
// ignore window, a player who left, characters for the map and the one-line
// answers about a named player. A list whose count is larger than its
// entries takes only the entries present.
class PlayerLookups {
 public:
  static constexpr std::int32_t kPlayerListTab = 12;
  static constexpr std::int32_t kListShownText = 19;
  static constexpr std::int32_t kAnswerSound = 5;
  static constexpr std::int32_t kAnswerIcon = 7;

  // The text after the player's name of actions 240, 241 and 242.
  static constexpr std::int32_t AnswerText(std::uint8_t action) {
    return action == 240 ? 431 : action == 241 ? 430 : 429;
  }
  // The guild tag of a player-list record (three raw characters); none
  // shows "-".
  static std::string GuildTagOf(std::string_view raw);

  // PlayerLookup 18 (also init code 9): the player list, shown on its tab.
  static void ReadPlayerList(const DispatchServices& services, const Message& message);
  // PlayerLookup 3 (also init code 11): the online names, refilled.
  static void ReadOnlineNames(const DispatchServices& services, const Message& message);
  // PlayerLookup 4: a player left the party and the map.
  static void PlayerLookup4(const DispatchServices& services, const Message& message);
  // PlayerLookup 5: a nearby lists record, nothing cleared before.
  static void PlayerLookup5(const DispatchServices& services, const Message& message);
  // PlayerLookup 240 to 242: a line on the local tab that leaves it
  // unmarked.
  static void Answer(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
