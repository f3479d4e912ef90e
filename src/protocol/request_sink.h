#pragma once

#include <cstdint>
#include <string_view>

#include "protocol/packet_family.h"

namespace protocol {

// Where the request builders hand each request: the connection, as the
// builders see it. The connection frames, scrambles and writes the request
// while it is connected and swallows every failure; nothing comes back.
class RequestSink {
 public:
  virtual ~RequestSink() = default;
  virtual void Send(PacketAction action, PacketFamily family, std::string_view fields) = 0;
  // The session id the server hands out in its replies; 0 until it has.
  virtual std::int32_t GetSessionId() const = 0;
};

}  // namespace protocol
