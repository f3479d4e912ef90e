#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Guild family's messages that fill the guild window's information
// pages: the bank, a deposit booked, the description, the rank names' form,
// the member list and the guild information. All but the booked deposit
// are dropped while the window is closed. None sends a request.
class GuildPageMessages {
 public:
  static constexpr std::int32_t kMostMembers = 100;
  static constexpr std::int32_t kMostListed = 20;
  static constexpr std::int32_t kRankCount = 9;
  static constexpr std::int32_t kDepositSound = 26;

  // A deposit was booked.
  static void Guild11(const DispatchServices& services, const Message& message);
  // The guild bank page.
  static void Guild12(const DispatchServices& services, const Message& message);
  // The description page.
  static void Guild9(const DispatchServices& services, const Message& message);
  // The member list.
  static void Guild20(const DispatchServices& services, const Message& message);
  // The guild information page.
  static void Guild21(const DispatchServices& services, const Message& message);
  // The form of the nine rank names.
  static void Guild29(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
