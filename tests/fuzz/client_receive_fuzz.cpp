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

  ClientFakes fakes;
  FuzzSocket socket;
  Client client(fakes.Wire(&socket));
  if (mode & 1) fakes.hub->SetState(core::kStateGame);
  fakes.menu.pending[(mode >> 1) % 3] = true;
  fakes.credits.running = (mode & 8) != 0;
  socket.client = &client;
  socket.active = true;
  client.OnConnect();

  // Half the inputs start from an accepted handshake, so that scrambled frames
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
