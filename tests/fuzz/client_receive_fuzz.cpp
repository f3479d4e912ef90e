// Server bytes through the client's receive path, as the program assembles
// it and in the game: frame cutting, the init replies (with the screens they
// open and the messages they show), unscrambling, the real dispatcher and
// every handler's effect, the receive limit and the disconnect handling,
// read in pieces of a size the input chooses.
//
// Input: a mode byte, then the bytes the server sends. The connection's
// receive key is 11: a frame scrambled with it reaches the dispatcher.
// Mode bit 0: the server does not prove itself; bits 1 and 2: 0 or 1 in the
// game, 2 a new connection before its init reply, 3 the connection ends
// after the bytes (both take the next input through entering the game
// again); bits 3 to 7: the size of the socket's reads.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "absolute_arguments.h"
#include "game_client.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::AbsoluteArguments::Apply(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto mode = static_cast<std::uint8_t>(input[0]);
  const std::string_view stream = input.substr(1);

  fuzz::GameClient& client = fuzz::GameClient::InTheGame();
  const int connection = (mode >> 1) & 3;
  if (mode & 1) client.DisproveServer();
  if (connection == 2) client.Reconnect();
  const std::size_t piece = 1 + (mode >> 3) * 331;
  for (std::size_t from = 0; from < stream.size(); from += piece)
    client.Receive(stream.substr(from, piece));
  if (connection == 3) client.Disconnect();
  client.Ticks();
  return 0;
}
