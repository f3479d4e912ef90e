#pragma once

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The server's answers to the login and recovery screens.
class LoginReplies {
 public:
  // Login 220: skin count, hair-style count (2 bytes each) and the longest
  // name a new character may have (1 byte, held to 12..14).
  static void Login220(const DispatchServices& services, const Message& message);
  // Login 3: login reply; code 3 brings the character list from byte 3.
  static void Login3(const DispatchServices& services, const Message& message);
  // Login 9: the account to recover was found.
  static void Login9(const DispatchServices& services, const Message& message);
  // Login 6: what became of the recover request.
  static void Login6(const DispatchServices& services, const Message& message);
  // Login 2: the recover code check.
  static void Login2(const DispatchServices& services, const Message& message);
  // Login 5: the recovery's result.
  static void Login5(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
