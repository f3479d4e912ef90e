/*
 * Turns a server payload that begins 255, 255 into an InitReply, picking the kind by the code in
 * byte 3 and the payload's length. Positions count from 1; single bytes are taken raw, and wider
 * fields go through NumberCode.
 */
#include "protocol/init_reply.h"

#include "protocol/number_code.h"

namespace protocol {

InitReply InitReply::Read(std::string_view payload) {
  InitReply reply;
  const std::size_t n = payload.size();
  if (n < 2 || static_cast<std::uint8_t>(payload[0]) != 255 ||
      static_cast<std::uint8_t>(payload[1]) != 255)
    return reply;
  reply.kind = Kind::kIgnored;
  // A bare 255, 255 with no code byte stays kIgnored.
  if (n < 3) return reply;
  const auto raw = [&](std::size_t position) {  // position counted from 1
    return static_cast<std::uint8_t>(payload[position - 1]);
  };
  const auto number = [&](std::size_t position, std::size_t width) {
    return NumberCode::DecodeNumber(payload.substr(position - 1, width));
  };
  reply.code = raw(3);
  switch (reply.code) {
    case 1:
      // A code-1 payload of 4 or 5 bytes matches neither branch and stays kIgnored.
      if (n == 3) {
        reply.kind = Kind::kRefused;
      } else if (n > 5) {
        reply.kind = Kind::kOldClient;
        reply.major = number(4, 1);
        reply.minor = number(5, 1);
        reply.revision = number(6, 1);
      }
      break;
    case 2:
      // At least 12 bytes are needed because the width-3 answer at position 10 ends at byte 12.
      if (n > 11) {
        reply.kind = Kind::kAccepted;
        reply.sequenceInput1 = raw(4);
        reply.sequenceInput2 = raw(5);
        reply.receiveKey = raw(6);
        reply.sendKey = raw(7);
        reply.ownId = number(8, 2);
        reply.serverAnswer = number(10, 3);
      }
      break;
    case 3:
      if (n > 3) {
        reply.kind = Kind::kBanned;
        // Byte 4 values 0 and 1 mean a timed ban.
        reply.permanent = raw(4) > 1;
        if (n > 4) reply.banMinutes = raw(5);
      }
      break;
    case 20:
      if (n > 3) {
        reply.kind = Kind::kProtocolMismatch;
        reply.protocolNumber = number(4, 1);
      }
      break;
    default:
      if (reply.code >= 4 && reply.code <= 12) {
        reply.kind = Kind::kBulkData;
        // Index 3 is byte 4, so the bulk runs from byte 4 to the end.
        reply.bulk = payload.substr(3);
      }
      break;
  }
  return reply;
}

}  // namespace protocol
