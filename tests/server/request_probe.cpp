// Calls the client's request builders by name, one request line on stdin at
// a time, and answers with the frames they sent, so that the test server's
// own reading of requests can be checked against them. Bytes travel as hex,
// "-" standing for no bytes; arguments are "n:<number>" or "t:<hex>".
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "probe_hex.h"
#include "protocol/action_throttle.h"
#include "protocol/packet_builder.h"
#include "protocol/packet_operator.h"
#include "protocol/packet_operator_calls.h"
#include "protocol/request_sink.h"
#include "support/fake_clock.h"
#include "support/fake_machine_identity.h"

using namespace protocol;

namespace {

using probe::FromHex;
using probe::ToHex;

// The connection as far as the builders see it: every request becomes a
// scrambled frame with its sequence byte.
class FrameSink final : public RequestSink {
 public:
  void Send(PacketAction action, PacketFamily family, std::string_view fields) override {
    const std::string frame =
        builder.BuildPacket(key, action, static_cast<std::uint8_t>(family), fields);
    if (!frame.empty()) frames.push_back(frame);
  }
  std::int32_t GetSessionId() const override { return session; }

  PacketBuilder builder;
  std::uint8_t key = 1;
  std::int32_t session = 0;
  std::vector<std::string> frames;
};

struct Probe {
  test_support::FakeClock clock;
  test_support::FakeMachineIdentity machine;
  FrameSink sink;
  ActionThrottle throttle{clock};
  PacketOperator requests{sink, throttle, clock, machine};
};

std::string Answer(const std::string& op, std::istream& in, Probe& probe) {
  if (op == "keys") {  // keys KEY START: a new connection
    int key = 0, start = 0;
    in >> key >> start;
    probe.sink.key = static_cast<std::uint8_t>(key);
    probe.sink.builder.SetSequenceStart(start);
    probe.sink.builder.ResetSequence();
    return "ok";
  }
  if (op == "session") {
    in >> probe.sink.session;
    return "ok";
  }
  if (op == "clock") {  // clock CENTISECONDS: the time of day, a second later
    in >> probe.clock.dayCs;
    probe.clock.steadyMs += 1000;
    return "ok";
  }
  if (op == "act") return probe.throttle.CanAct() ? "1" : "0";
  if (op == "machine") {  // machine NAME SERIAL
    std::string name;
    in >> name >> probe.machine.serial;
    probe.machine.name = FromHex(name);
    return "ok";
  }
  if (op == "call") {  // call NAME ARGS...: the frames sent, or "none"
    std::string name;
    in >> name;
    const auto& calls = calls::PacketOperatorCalls();
    const auto call = calls.find(name);
    if (call == calls.end()) return "unknown";
    calls::CallArgs args;
    for (std::string word; in >> word;) {
      if (word.rfind("n:", 0) == 0)
        args.emplace_back(static_cast<std::int32_t>(std::stol(word.substr(2))));
      else
        args.emplace_back(FromHex(word.substr(2)));
    }
    probe.sink.frames.clear();
    call->second(probe.requests, args);
    if (probe.sink.frames.empty()) return "none";
    std::string out;
    for (const auto& frame : probe.sink.frames) out += (out.empty() ? "" : " ") + ToHex(frame);
    return out;
  }
  return "unknown";
}

}  // namespace

int main() {
  Probe probe;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string op;
    in >> op;
    std::cout << Answer(op, in, probe) << std::endl;  // the test waits for each line
  }
  return 0;
}
