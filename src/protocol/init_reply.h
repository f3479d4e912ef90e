#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// What an init payload (one that begins 255, 255) from the server says,
// read by its code in byte 3 and its length. Which fields are set depends on
// the kind; the connection acts on it.
struct InitReply {
  enum class Kind {
    kNotInit,           // not an init payload: unscramble and dispatch it
    kIgnored,           // an init payload that matches no rule: dropped
    kRefused,           // code 1, exactly 3 bytes
    kOldClient,         // code 1, 6 bytes or more: oldest accepted version
    kAccepted,          // code 2, 12 bytes or more: keys and ids
    kBanned,            // code 3, 4 bytes or more
    kProtocolMismatch,  // code 20, 4 bytes or more
    kBulkData,          // codes 4 to 12: data handed on as a pseudo message
  };

  Kind kind = Kind::kNotInit;
  std::uint8_t code = 0;

  // kOldClient: the oldest version the server accepts (each width 1).
  std::int32_t major = 0, minor = 0, revision = 0;

  // kAccepted: bytes 4 to 12.
  std::uint8_t sequenceInput1 = 0, sequenceInput2 = 0;  // raw, see Handshake
  std::uint8_t receiveKey = 0, sendKey = 0;             // raw
  std::int32_t ownId = 0;                               // width 2
  std::int32_t serverAnswer = 0;                        // width 3

  // kBanned: kind above 1 means permanent; minutes only when byte 5 is there.
  bool permanent = false;
  std::optional<std::uint8_t> banMinutes;

  // kProtocolMismatch: the server's protocol number (width 1).
  std::int32_t protocolNumber = 0;

  // kBulkData: bytes 4 to the end.
  std::string bulk;

  static InitReply Read(std::string_view payload);
};

}  // namespace protocol
