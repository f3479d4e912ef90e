#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

// The scrambling of every ordinary payload. Sending: the multiple reversal
// with the send key, the interleave, the high-bit step. Receiving: the
// high-bit step, the de-interleave, the multiple reversal with the receive key.
//
// Keys run from 1 to 255. A key of 0 divides nothing here, so the reversal
// leaves the bytes in place; the callers that need a real key
// (UnscramblePayload, PacketBuilder) refuse 0 themselves.
class PacketScrambler {
 public:
  // Every maximal run of bytes that the key divides is reversed in place.
  // Applied twice with the same key it gives back the input.
  static std::string MultipleReversal(std::uint8_t key, std::string_view bytes);
  static void MultipleReversalInPlace(std::uint8_t key, char* bytes, std::size_t size);

  // Byte 128 stays; every other byte b becomes (b + 128) mod 256. Bytes 0 and
  // 128 thus both end as 128: a payload byte 0 does not survive the wire.
  static std::string FlipHighBits(std::string_view bytes);

  // Sending steps 1 and 2: reversal, then bytes 1, n, 2, n - 1, ...
  static std::string ReverseAndInterleave(std::uint8_t key, std::string_view bytes);
  // Receiving steps 2 and 3: odd positions in order, even positions in
  // reverse order, then the reversal.
  static std::string DeinterleaveAndReverse(std::uint8_t key, std::string_view bytes);

  // The three sending steps in order.
  static std::string ScramblePayload(std::uint8_t key, std::string_view payload);
  // The same, written to out (out must hold payload.size() bytes and must not
  // overlap payload). payload is reversed in place on the way.
  static void ScrambleInto(std::uint8_t key, char* payload, std::size_t size, char* out);

  // The three receiving steps; false (and out untouched) for key 0, which no
  // accepted connection has. out's storage is reused, so a steady stream of
  // frames allocates nothing here.
  static bool UnscramblePayload(std::uint8_t key, std::string_view payload, std::string& out);
};

}  // namespace protocol
