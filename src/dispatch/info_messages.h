#pragma once

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Info family: the server's answers to the information window's
// lookups, whole pages of a character's details and belongings, help
// requests and reports of players for the group tab, and characters hidden
// and shown with an effect.
class InfoMessages {
 public:
  static constexpr std::int32_t kItemLookup = 1;
  static constexpr std::int32_t kNpcLookup = 2;
  static constexpr std::int32_t kHelpRequest = 1;
  static constexpr std::int32_t kReport = 2;
  static constexpr std::int32_t kRequestSound = 21;
  static constexpr std::int32_t kRequestIcon = 22;
  static constexpr std::int32_t kRequestColour = 4;
  static constexpr std::int32_t kFadeEffect = 24;

  // The lookup's answer, added to the page it was asked for.
  static void Info2(const DispatchServices& services, const Message& message);
  // A help request or a report.
  static void Info3(const DispatchServices& services, const Message& message);
  // A character's details.
  static void Info20(const DispatchServices& services, const Message& message);
  // A character's belongings.
  static void Info18(const DispatchServices& services, const Message& message);
  // Hide and show a character.
  static void Info4(const DispatchServices& services, const Message& message);
  static void Info5(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
