#pragma once

#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The way from the selection screen into the game: the character-chosen
// reply and its data-file downloads, the enter reply and the refusals.
class WelcomeReplies {
 public:
  // Welcome 3: reply 1 character chosen (check, own record, busy box),
  // 2 enter the game, 3 and 4 refused.
  static void Welcome3(const DispatchServices& services, const Message& message);
  // Welcome 240: the map file.
  static void Welcome240(const DispatchServices& services, const Message& message);
  // Welcome 241 to 244: a piece of the item, NPC, skill or class table.
  static void WelcomePiece(const DispatchServices& services, const Message& message);

  // The records of the enter reply.
  static void ReadInventory(const DispatchServices& services, std::string_view record);
  static void ReadSpellList(const DispatchServices& services, std::string_view record);

  // The busy box's hint for a random number below 9.
  static std::int32_t HintText(int r);
};

}  // namespace dispatch
