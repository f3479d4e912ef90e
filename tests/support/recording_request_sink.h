#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/request_sink.h"

namespace test_support {

// Keeps every request handed to the connection, so that a test reads what
// the code under test asked to send.
class RecordingRequestSink final : public protocol::RequestSink {
 public:
  struct Request {
    protocol::PacketFamily family;
    protocol::PacketAction action;
    std::string fields;
  };

  void Send(protocol::PacketAction action, protocol::PacketFamily family,
            std::string_view fields) override {
    sent.push_back({family, action, std::string(fields)});
  }
  std::int32_t GetSessionId() const override { return sessionId; }
  // Each request as "family/action fields".
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const Request& r : sent)
      lines.push_back(std::to_string(static_cast<int>(r.family)) + "/" +
                      std::to_string(r.action) + " " + r.fields);
    return lines;
  }

  std::vector<Request> sent;
  std::int32_t sessionId = 0;
};

}  // namespace test_support
