#pragma once

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// Family Quest: an NPC's spoken lines, the NPC dialog and the quest book.
class QuestMessages {
 public:
  // Page kinds of the quest book message.
  static constexpr std::int32_t kProgressPage = 1;
  static constexpr std::int32_t kHistoryPage = 2;
  // Entry kinds of the dialog message.
  static constexpr std::int32_t kPageEntry = 1;
  static constexpr std::int32_t kLinkEntry = 2;

  // The NPC at a map index says lines, up to the first empty one: each goes
  // to the local chat under its name and into a balloon over it.
  static void Quest21(const DispatchServices& services, const Message& message);
  // Opens the NPC dialog on a conversation: the NPC's quests, the pages and
  // the reply links.
  static void Quest34(const DispatchServices& services, const Message& message);
  // The quest book: the progress opens it; the history fills it while open.
  static void Quest18(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
