#pragma once

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Talk family: what players, the server and administrators say, placed
// on the chat tabs with its icon, colour and speaker, with sounds and
// balloons. Players' texts pass the word filter and their senders the ignore
// list; a text that filters to nothing, or an ignored sender, shows nothing.
class ChatMessages {
 public:
  static constexpr std::uint8_t kPlayerRequestFamily = 27;
  static constexpr std::uint8_t kPlayerRequestAction = 1;
  static constexpr int kHistoryPairs = 7;

  // The chat-line lock notice, once while no lock runs.
  static void Talk16(const DispatchServices& services, const Message& message);
  // A private partner's notice: its tab closes.
  static void Talk3(const DispatchServices& services, const Message& message);
  // A private message, while private messages are heard.
  static void Talk20(const DispatchServices& services, const Message& message);
  // Party speech.
  static void Talk13(const DispatchServices& services, const Message& message);
  static void Talk17(const DispatchServices& services, const Message& message);
  // Administrator lines.
  static void Talk5(const DispatchServices& services, const Message& message);
  static void Talk250(const DispatchServices& services, const Message& message);
  // A server line.
  static void Talk23(const DispatchServices& services, const Message& message);
  // Guild speech.
  static void Talk1(const DispatchServices& services, const Message& message);
  // The global history: up to seven pairs, ended by the first empty one.
  static void Talk18(const DispatchServices& services, const Message& message);
  // An announcement.
  static void Talk22(const DispatchServices& services, const Message& message);
  // Global speech.
  static void Talk15(const DispatchServices& services, const Message& message);
  // Speech of a character in view; an unknown speaker is asked for instead.
  static void Talk8(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
