// The real connection client over a real socket, with the dispatcher behind
// it, against the loopback test server: handshake, ping, login and the
// character list, each checked by the server's own codec on its side and by
// the selection screen's characters on ours.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>

#include "dispatch/chat_adapter.h"
#include "dispatch/client_adapter.h"
#include "dispatch_fixture.h"
#include "platform/client_socket.h"
#include "protocol/client.h"
#include "protocol/client_harness.h"
#include "support/chat_test_support.h"
#include "support/loopback_server.h"
#include "support/poll_socket_until.h"
#include "support/temp_folder.h"
#include "ui/chat_controller.h"

namespace dispatch::test {
namespace {

// Members are built in declaration order, and socket_ takes forwarder_, so forwarder_ must be
// declared first; forwarder_.client is set in each test once the client exists.
class ClientLoopbackTest : public ::testing::Test {
 protected:
  // Polls as the render tick does, under the world lock, until done.
  bool PollUntil(const std::function<bool()>& done) {
    // World_ is the same mutex the tests hold around Connect and sends, so polling never runs
    // alongside them.
    return test_support::PollSocketUntil(world_, socket_, done);
  }

  std::mutex world_;
  protocol::clienttest::Forwarder forwarder_;
  platform::ClientSocket socket_{forwarder_};
  protocol::clienttest::ClientHarness connection_;
  DispatchFixture d_;
};

TEST_F(ClientLoopbackTest, ALoginReachesTheCharacterList) {
  // The flags tell the loopback server how to reply: accept, answer a ping, take a login, then
  // wait.
  test_support::LoopbackServer server({"--reply", "accept", "--ping", "--login", "--then", "wait"});
  ASSERT_GT(server.Port(), 0) << server.Log();
  // The harness gets its configuration as text with HOST and PORT lines pointing at the server's
  // port.
  connection_.Make(&socket_, "HOST=localhost\nPORT=" + std::to_string(server.Port()) + "\n");
  protocol::Client& client = *connection_.client;
  // The forwarder must point at the client before Connect, or the socket's events would reach no
  // client.
  forwarder_.client = &client;
  ClientAdapter adapter(client);
  d_.services.client = &adapter;
  d_.services.requests = &client.GetPacketOperator();
  // The processor is the client's dispatcher, so each message the server sends goes through the
  // same dispatch services the unit tests use.
  PacketProcessor processor(d_.services);
  client.SetDispatcher(&processor);
  {
    std::lock_guard lock(world_);
    client.Connect();
  }
  ASSERT_TRUE(PollUntil([&] { return client.IsAccepted(); })) << server.Log();
  // The ping is answered by the dispatcher through the request builders.
  ASSERT_TRUE(PollUntil([&] { return server.Log().find("ping answered") != std::string::npos; }))
      << server.Log();
  {
    std::lock_guard lock(world_);
    client.GetPacketOperator().SendLogin1("aria", "s3cret");
  }
  // Slot 1's name arriving marks the character list as handled; the asserts after this read the
  // whole list.
  ASSERT_TRUE(PollUntil([&] { return d_.Selection(1).name == "Brom"; })) << server.Log();

  EXPECT_EQ(d_.hub.GetSubState(), 5);
  EXPECT_EQ(d_.hub.NameLengthLimit(), 14);
  EXPECT_EQ(d_.menu.skinCount, 6);
  const world::Player aria = d_.Selection(0);
  EXPECT_EQ(aria.name, "Aria");
  EXPECT_EQ(aria.selectionState, 0);
  EXPECT_EQ(aria.characterNumber, 70001);
  EXPECT_EQ(aria.skin, 5);
  EXPECT_EQ(aria.equipment[world::kEquipmentWeapon], 74);
  // The third selection slot is empty, and the server log must hold neither "bad" nor the
  // password.
  EXPECT_EQ(d_.Selection(2).selectionState, world::kEmptySelectionSlot);
  const std::string log = server.Log();
  EXPECT_NE(log.find("login account aria"), std::string::npos) << log;
  EXPECT_EQ(log.find("bad"), std::string::npos) << log;
  EXPECT_EQ(log.find("s3cret"), std::string::npos) << log;
}

// The server's Talk messages, sent on a script, reach the chat tabs; the
// chat line's request and the question about an unknown speaker reach it.
TEST_F(ClientLoopbackTest, TheServersChatReachesTheChatTabs) {
  test_support::TempFolder folder;
  // Each script entry fires when the server sees the named request: three messages after the
  // login, one after the talk request.
  folder.Write("talk.json", R"([
    {"on": "SendLogin1", "action": 15, "name": "ann", "text": "hi all"},
    {"on": "SendLogin1", "action": 18, "pairs": [["bob", "one"], ["cid", "two"]]},
    {"on": "SendLogin1", "action": 23, "text": "going down"},
    {"on": "SendTalk21", "action": 8, "id": 4242, "text": "who is there"}
  ])");
  test_support::LoopbackServer server({"--reply", "accept", "--menu", "--talk",
                                       (folder.Path() / "talk.json").string(), "--then", "wait"});
  ASSERT_GT(server.Port(), 0) << server.Log();
  connection_.Make(&socket_, "HOST=localhost\nPORT=" + std::to_string(server.Port()) + "\n");
  protocol::Client& client = *connection_.client;
  forwarder_.client = &client;
  ClientAdapter adapter(client);
  test_support::FixedWidthMeasurer measurer;
  ui::ChatServices chatServices;
  chatServices.measurer = &measurer;
  ui::ChatController chat(chatServices);
  ChatAdapter chatAdapter(chat);
  d_.services.client = &adapter;
  d_.services.requests = &client.GetPacketOperator();
  d_.services.chat = &chatAdapter;
  d_.services.text = [](std::int32_t n) { return "T" + std::to_string(n); };
  PacketProcessor processor(d_.services);
  client.SetDispatcher(&processor);
  {
    std::lock_guard lock(world_);
    client.Connect();
  }
  ASSERT_TRUE(PollUntil([&] { return client.IsAccepted(); })) << server.Log();
  {
    std::lock_guard lock(world_);
    client.GetPacketOperator().SendLogin1("aria", "Quill7");
  }
  // The server line (action 23) is the only system line in the login script, so its arrival ends
  // the wait; global then holds the Ann, Bob, Cid and T119 lines.
  ASSERT_TRUE(PollUntil([&] { return chat.Lines(ui::kChatSystem).size() == 1; })) << server.Log();
  std::vector<std::string> global;
  for (const ui::ChatLine& line : chat.Lines(ui::kChatGlobal)) global.push_back(line.text);
  EXPECT_EQ(global, (std::vector<std::string>{"Ann  hi all", "Bob  one", "Cid  two",
                                              "T119  going down"}));

  {
    std::lock_guard lock(world_);
    // Talking makes the server send speech from unknown id 4242; the client then asks about that
    // speaker, and the server logs this as PlayerRequest1.
    client.GetPacketOperator().SendTalk21("hello");
  }
  ASSERT_TRUE(PollUntil([&] {
    return server.Log().find("request PlayerRequest1") != std::string::npos;
  })) << server.Log();
  // The one local line is the server line's; the unknown speaker's speech adds none.
  EXPECT_EQ(chat.Lines(ui::kChatLocal).size(), 1u);
  const std::string log = server.Log();
  EXPECT_NE(log.find("request SendTalk21"), std::string::npos) << log;
  EXPECT_EQ(log.find("bad"), std::string::npos) << log;
}

}  // namespace
}  // namespace dispatch::test
