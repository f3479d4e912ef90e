#pragma once

#include <cstdint>

namespace protocol {

// The two pieces of arithmetic that this client and its servers share and
// that the wire does not carry: the sequence start taken from an accepted init
// reply, and the answer a server proves itself with. They are not security,
// only agreement; docs/protocol.md states them for server authors.
class Handshake {
 public:
  // Sequence start = byte 4 × kSequenceMultiplier + byte 5 − kSequenceOffset,
  // bytes 4 and 5 of the accepted init reply taken raw (0 to 255).
  static constexpr std::int32_t kSequenceMultiplier = 7;
  static constexpr std::int32_t kSequenceOffset = 11;

  // Answer = (challenge × kAnswerFactor + kAnswerAddend) mod kAnswerModulus;
  // the modulus keeps it within a width-3 field.
  static constexpr std::int64_t kAnswerFactor = 37;
  static constexpr std::int64_t kAnswerAddend = 5'311;
  static constexpr std::int64_t kAnswerModulus = 16'194'277;

  static constexpr std::int32_t SequenceStartFromInitReply(std::uint8_t byte4, std::uint8_t byte5) {
    return byte4 * kSequenceMultiplier + byte5 - kSequenceOffset;
  }

  // The challenge is 0 to 999,999 as sent; other values are reduced the same
  // way (a negative one to its non-negative remainder) so no input overflows.
  static constexpr std::int32_t ComputeHandshakeAnswer(std::int32_t challenge) {
    const std::int64_t r = (challenge * kAnswerFactor + kAnswerAddend) % kAnswerModulus;
    return static_cast<std::int32_t>(r < 0 ? r + kAnswerModulus : r);
  }
};

}  // namespace protocol
