#pragma once

#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The nearby lists record: the characters, NPCs and items around the own
// character, added to their lists (nothing is removed or replaced).
class NearbyLists {
 public:
  // Character entries need 42 bytes; NPC entries are 6 bytes and item
  // entries 9, back to back in their tokens.
  static constexpr std::size_t kShortestCharacterEntry = 42;
  static constexpr std::size_t kNpcEntrySize = 6;
  static constexpr std::size_t kItemEntrySize = 9;

  static void Read(const DispatchServices& services, std::string_view record);
  // Items of a token, 9 bytes each (a listed uid is not added again), then
  // the item list sorted for drawing; nothing for an empty token.
  static void AddItems(const DispatchServices& services, std::string_view token);
  // Refresh 3: the three lists emptied and filled again, then the own
  // position copied into the map.
  static void Refresh3(const DispatchServices& services, const Message& message);
  // RangeRequest 3: only adds.
  static void RangeRequest3(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
