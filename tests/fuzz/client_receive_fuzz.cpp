// Server bytes through the connection client's receive path: frame cutting,
// the init replies (with the screens they open and the messages they show),
// unscrambling and dispatch, the receive limit and the disconnect handling,
// read in pieces of a size the input chooses.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "protocol/client.h"
#include "protocol/client_harness.h"
#include "protocol/handshake.h"
#include "protocol/number_code.h"
#include "support/fake_clock.h"

namespace {

using namespace protocol;
using namespace protocol::clienttest;

class FuzzSocket final : public platform::StreamSocket {
 public:
  Client* client = nullptr;
  bool active = false;
  void Open(const std::string&, bool, int) override { active = true; }
  void Close() override {
    if (!active) return;
    active = false;
    client->OnDisconnect();
  }
  bool IsActive() const override { return active; }
  void Write(std::string_view) override {}
  std::string ReceiveText() override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto mode = static_cast<std::uint8_t>(input[0]);
  const auto keys = static_cast<std::uint8_t>(input[1]);
  const std::string_view stream = input.substr(2);

  CallLog log;
  FakeMenu menu(log);
  FakeCredits credits(log);
  FakeEdits edits(log);
  FakeGraphics graphics(log);
  FakeSfx sfx(log);
  FakeDispatcher dispatcher(log);
  FixedRandom random;
  test_support::FakeClock clock;
  core::HubControllers controllers;
  controllers.game = std::make_unique<FakeGame>(log);
  core::AnimationController hub(true, std::move(controllers), core::HubServices{});
  if (mode & 1) hub.SetState(core::kStateGame);
  menu.pending[(mode >> 1) % 3] = true;
  credits.running = (mode & 8) != 0;

  FuzzSocket socket;
  ClientServices services;
  services.socket = &socket;
  services.hub = &hub;
  services.sfx = &sfx;
  services.menu = &menu;
  services.credits = &credits;
  services.edits = &edits;
  services.graphics = &graphics;
  services.dispatcher = &dispatcher;
  services.random = &random;
  services.clock = &clock;
  services.pairedText = PairText;
  services.text = [](std::int32_t n) { return std::to_string(n); };
  Client client(std::move(services));
  socket.client = &client;
  socket.active = true;
  client.OnConnect();

  // Most inputs start from an accepted handshake, so that scrambled frames
  // are handled too; its keys come from the input.
  if (mode & 16) {
    std::string reply = {'\xFF', '\xFF', 2, 10, 20, static_cast<char>(keys | 1),
                         static_cast<char>((keys >> 1) | 1)};
    reply += NumberCode::EncodeNumber(77, 2) + NumberCode::EncodeNumber(5311, 3);
    client.OnReceive(NumberCode::EncodeNumber(static_cast<std::uint32_t>(reply.size()), 2) + reply);
  }
  const std::size_t piece = 1 + (mode >> 5) * 331;
  for (std::size_t from = 0; from < stream.size(); from += piece) {
    if (!socket.active) {
      socket.active = true;
      client.OnConnect();
    }
    client.OnReceive(stream.substr(from, piece));
  }
  socket.Close();
  return 0;
}
