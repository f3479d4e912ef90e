// The connection client on the real socket against the loopback test server,
// whose own codec checks every frame the client writes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "platform/client_socket.h"
#include "protocol/client.h"
#include "protocol/client_harness.h"
#include "protocol/number_code.h"
#include "support/loopback_server.h"
#include "support/poll_socket_until.h"

namespace protocol {
namespace {

using namespace std::chrono_literals;
using clienttest::CallLog;
using clienttest::ClientHarness;
using clienttest::Forwarder;
using clienttest::Message;
using test_support::LoopbackServer;

class ClientLoopbackTest : public ::testing::Test {
 protected:
  void Make(const std::string& host, int port) {
    h_.Make(&socket_, "HOST=" + host + "\nPORT=" + std::to_string(port) + "\n");
    forwarder_.client = h_.client.get();
  }

  // Polls as the render tick does, under the world lock, until done.
  bool PollUntil(const std::function<bool()>& done) {
    return test_support::PollSocketUntil(world_, socket_, done);
  }

  // The messages shown in the menu, in order.
  CallLog MenuMessages() const {
    CallLog messages;
    for (const std::string& call : h_.log)
      if (call.rfind("menu.message", 0) == 0) messages.push_back(call);
    return messages;
  }

  std::mutex world_;
  Forwarder forwarder_;
  platform::ClientSocket socket_{forwarder_};
  ClientHarness h_;
};

TEST_F(ClientLoopbackTest, HandshakeFloodPingAndRequestsFromTwoThreadsAsTheServerChecksThem) {
  constexpr int kRequests = 25;
  // Well past the receive limit, in frames the client cuts as they come.
  LoopbackServer server({"--reply", "accept", "--flood", "1000000", "--ping", "--requests",
                         std::to_string(kRequests), "--then", "close"});
  ASSERT_GT(server.Port(), 0) << server.Log();
  Make("localhost", server.Port());
  // The server's ping moves the sequence start; the client answers it.
  std::atomic<bool> pinged = false;
  h_.dispatcher.handler = [&](const Message& m) {
    if (m.family != 1 || m.action != 8) return;
    h_.client->SetSequenceStart(NumberCode::DecodeNumber(m.fields.substr(0, 2)) -
                                NumberCode::DecodeNumber(m.fields.substr(2, 1)));
    h_.client->GetPacketOperator().SendConnection240();
    pinged = true;
  };
  {
    std::lock_guard lock(world_);
    h_.client->Connect();
  }
  ASSERT_TRUE(PollUntil([&] { return h_.client->IsAccepted(); })) << server.Log();
  EXPECT_EQ(h_.client->GetOwnId(), 1234);
  ASSERT_TRUE(PollUntil([&] { return pinged.load(); })) << server.Log();
  EXPECT_NE(server.Log().find("flooded"), std::string::npos);
  EXPECT_GT(h_.dispatcher.messages.size(), 100u);

  // Requests from the logic tick's thread while the main thread polls.
  std::thread logic([&] {
    for (int i = 0; i < kRequests; ++i) {
      {
        std::lock_guard lock(world_);
        h_.client->Send(static_cast<std::uint8_t>(1 + i % 5), 18, std::string(i * 40, 'w'));
      }
      std::this_thread::sleep_for(1ms);
    }
  });
  EXPECT_TRUE(PollUntil([&] { return !socket_.IsActive(); })) << server.Log();
  logic.join();

  const std::string log = server.Log();
  EXPECT_EQ(log.find("bad"), std::string::npos) << log;
  EXPECT_NE(log.find("init challenge " + std::to_string(h_.client->GetChallenge()) +
                     " version 0.3.29 fixed 112 machine 4242"),
            std::string::npos)
      << log;
  // Sequence start 79 (bytes 10 and 20), then 500 - 20 after the ping.
  EXPECT_NE(log.find("answer sequence 80"), std::string::npos) << log;
  EXPECT_NE(log.find("ping answered sequence 482"), std::string::npos) << log;
  EXPECT_NE(log.find("requests in order 25"), std::string::npos) << log;
  EXPECT_EQ(h_.client->GetServerAnswer(),
            Client::ComputeHandshakeAnswer(h_.client->GetChallenge()));
  // The server closed an accepted connection in the menu.
  EXPECT_EQ(MenuMessages(), CallLog{"menu.message 1 P15a | P15b"});
}

TEST_F(ClientLoopbackTest, EachWayAConnectionEndsShowsItsMessage) {
  const struct {
    const char* name;
    std::vector<std::string> script;  // empty: no server at all
    CallLog messages;
  } cases[] = {
      {"refused", {"--reply", "refuse"}, {"menu.message 1 P109a | P109b"}},
      {"banned", {"--reply", "ban"}, {"menu.message 1 P17a | P17b 30 minutes"}},
      {"protocol mismatch",
       {"--reply", "protocol"},
       {"menu.message 1 P11a | Incompatible server protocol ( 7 ) Use the latest client to "
        "connect this server."}},
      {"closed by the server at once", {"--reply", "none"}, {"menu.message 1 P18a | P18b"}},
      {"closed by the server after the handshake",
       {"--reply", "accept", "--then", "close"},
       {"menu.message 1 P15a | P15b"}},
      {"no server there", {}, {"menu.message 1 P18a | P18b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<LoopbackServer> server;
    int port = 0;
    if (!c.script.empty()) {
      server = std::make_unique<LoopbackServer>(c.script);
      port = server->Port();
      ASSERT_GT(port, 0) << server->Log();
    } else {
      // A port the test server had and gave up.
      LoopbackServer gone({"--reply", "none", "--timeout", "0.1"});
      port = gone.Port();
      gone.WaitFor("no client came");
    }
    Make("127.0.0.1", port);
    {
      std::lock_guard lock(world_);
      h_.client->Connect();
    }
    EXPECT_TRUE(PollUntil([&] { return !socket_.IsActive(); }));
    EXPECT_EQ(MenuMessages(), c.messages);
    if (server) {
      EXPECT_EQ(server->Log().find("bad"), std::string::npos) << server->Log();
    }
  }
}

}  // namespace
}  // namespace protocol
