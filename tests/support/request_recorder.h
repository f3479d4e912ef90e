#pragma once

#include "protocol/action_throttle.h"
#include "protocol/packet_operator.h"
#include "support/fake_clock.h"
#include "support/fake_machine_identity.h"
#include "support/recording_request_sink.h"

namespace test_support {

// The request senders over a recorder of what they send, on a clock and a
// move throttle the test drives.
struct RequestRecorder {
  RecordingRequestSink sink;
  FakeClock clock;
  FakeMachineIdentity machine;
  protocol::ActionThrottle throttle{clock};
  protocol::PacketOperator requests{sink, throttle, clock, machine};
};

}  // namespace test_support
