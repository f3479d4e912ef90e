#pragma once

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The server's keep-alive, which also moves the sequence numbering of the
// client's requests.
class ConnectionUpkeep {
 public:
  // Connection 8: a (2 bytes at 1) minus b (1 byte at 3) is the new sequence
  // start; answered at once with Connection 240, in every program state.
  static void Connection8(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
