#pragma once

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The server's answers to the account screens: the delayed-request settings,
// the sign-up answer and the account reply with its session.
class AccountReplies {
 public:
  // Account 220: delay in seconds (2 bytes, signed 16-bit) and request kind
  // (1 byte) of the delayed account request.
  static void Account220(const DispatchServices& services, const Message& message);
  // Account 2: sign-up answer by reply code.
  static void Account2(const DispatchServices& services, const Message& message);
  // Account 3: account reply by code; 10 and more is a session id.
  static void Account3(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
