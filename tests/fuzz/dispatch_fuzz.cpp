// Server messages of every family, several in a row, into the client as the
// program assembles it, in the game: each message through the real
// connection into the real dispatcher and every handler's effect on the
// real objects, then a render tick and a logic tick; and bulk data of every
// init code.
//
// Input: a flags byte (bit 0: the server does not prove itself), then
// records of [family, action, length (two bytes, high first), fields]. A
// record of family 255 is an init reply: the action is its code, the fields
// its bulk data. messages.dict names the families and actions the client
// handles; seeds/dispatch holds one message of each.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game_client.h"

namespace {
constexpr std::uint8_t kInitFamily = 255;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::GameClient& client = fuzz::GameClient::InTheGame();
  if (input[0] & 1) client.DisproveServer();
  input.remove_prefix(1);
  while (input.size() >= 4) {
    const auto family = static_cast<std::uint8_t>(input[0]);
    const auto action = static_cast<std::uint8_t>(input[1]);
    const std::size_t length = static_cast<std::uint8_t>(input[2]) * 256u + static_cast<std::uint8_t>(input[3]);
    input.remove_prefix(4);
    const std::string_view fields = input.substr(0, length);
    input.remove_prefix(fields.size());
    if (family == kInitFamily)
      client.SendInitData(action, fields);
    else
      client.Send(action, family, fields);
  }
  client.Ticks();
  return 0;
}
