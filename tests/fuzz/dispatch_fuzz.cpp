// Server messages of every family, several in a row, into the client as the
// program assembles it, in the game: each message through the real
// connection into the real dispatcher and every handler's effect on the
// real objects, and bulk data of every init code; after each, a press of
// the player's through the window's events, so that the windows the
// messages open are pressed, then 120 ms of the game's ticks, in which a
// game frame draws them.
//
// Input: a flags byte (bit 0: the server does not prove itself; bit 1: every
// window and popup closes first, as the seeds that open a window have it;
// bit 2: the client leaves the game and enters it anew first, as the seeds
// that type on the chat line or cast a spell have it), then
// records of [family, action, length (two bytes, high first), fields,
// press]. A record of family 255 is an init reply: the action is its code,
// the fields its bulk data; a message of a family the client has no
// handler for changes nothing, so its record stands for the press alone.
// The press is six bytes, left out when the input ends first:
//   kind: bits 0 to 2 a button down, up, both (a click), a wheel step, a
//         key down and up, a move of the mouse, two clicks between two
//         ticks (a double click), or nothing (7);
//         bits 3 to 5 Shift, Ctrl and Alt held
//   x, y: two bytes each, high first, in the window's client pixels (taken
//         modulo its size)
//   code: the mouse button (modulo 3: left, right, middle), the wheel's
//         step (a signed byte) or the key's number
// messages.dict names the families and actions the client handles;
// seeds/dispatch holds one message of each, and inputs that open each
// window and press in it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "absolute_arguments.h"
#include "game_client.h"

namespace {

constexpr std::uint8_t kInitFamily = 255;
constexpr std::size_t kPressSize = 6;

std::size_t Number(std::string_view bytes) {
  return static_cast<std::uint8_t>(bytes[0]) * 256u + static_cast<std::uint8_t>(bytes[1]);
}

void Press(fuzz::GameClient& client, std::string_view bytes) {
  using Kind = fuzz::GameClient::PressKind;
  const auto kind = static_cast<std::uint8_t>(bytes[0]);
  if ((kind & 7) > static_cast<std::uint8_t>(Kind::DoubleClick)) return;
  const platform::Size window = client.WindowSize();
  if (window.width <= 0 || window.height <= 0) return;
  fuzz::GameClient::Press press;
  press.kind = static_cast<Kind>(kind & 7);
  press.modifiers = {(kind & 8) != 0, (kind & 16) != 0, (kind & 32) != 0};
  press.at = {static_cast<std::int32_t>(Number(bytes.substr(1)) % window.width),
              static_cast<std::int32_t>(Number(bytes.substr(3)) % window.height)};
  press.code = static_cast<std::uint8_t>(bytes[5]);
  client.Play(press);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::AbsoluteArguments::Apply(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  fuzz::GameClient& client = fuzz::GameClient::InTheGame((input[0] & 4) != 0);
  if (input[0] & 2) client.CloseWindows();
  if (input[0] & 1) client.DisproveServer();
  input.remove_prefix(1);
  while (input.size() >= 4) {
    const auto family = static_cast<std::uint8_t>(input[0]);
    const auto action = static_cast<std::uint8_t>(input[1]);
    const std::size_t length = Number(input.substr(2));
    input.remove_prefix(4);
    const std::string_view fields = input.substr(0, length);
    input.remove_prefix(fields.size());
    if (family == kInitFamily)
      client.SendInitData(action, fields);
    else
      client.Send(action, family, fields);
    if (input.size() < kPressSize) break;
    Press(client, input.substr(0, kPressSize));
    input.remove_prefix(kPressSize);
    client.Step();
  }
  client.Step();
  return 0;
}
