#pragma once

#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Command family: a text page of the information window, a notice on
// the status line, a notice that brings the chat to the front with a
// message box, and the answer to the ping.
class CommandMessages {
 public:
  static constexpr std::int32_t kInGame = 3;
  static constexpr std::int32_t kChatTab = 11;
  static constexpr std::int32_t kStatusKind = 3;
  static constexpr std::int32_t kNoticeIcon = 23;
  static constexpr std::int32_t kNoticeColour = 2;
  static constexpr std::int32_t kServerIcon = 6;
  static constexpr std::int32_t kSpeakerText = 119;
  static constexpr std::int32_t kBoxText = 308;
  static constexpr std::int32_t kNoticeText = 309;
  static constexpr std::int32_t kBoxSound = 7;
  static constexpr std::int32_t kPingSound = 5;
  static constexpr std::int32_t kPingIcon = 7;
  // The ping's line: its speaker and the text before the time.
  static constexpr std::string_view kPingLabel = "Client";
  static constexpr std::string_view kPingLead = "Ping: ";

  static void Command2(const DispatchServices& services, const Message& message);
  static void Command13(const DispatchServices& services, const Message& message);
  static void Command14(const DispatchServices& services, const Message& message);
  static void Command241(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
