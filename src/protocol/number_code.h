#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

// The base-253 number code in which every number on the wire, the frame
// length included, travels: least significant digit first, each digit stored
// as its value plus 1, short numbers padded to their field's width with 254.
class NumberCode {
 public:
  static constexpr std::uint8_t kPad = 254;
  static constexpr std::uint8_t kSeparator = 255;
  // Largest value each width holds, widths 1 to 4.
  static constexpr std::uint32_t kMaxOfWidth[5] = {0, 252, 64'008, 16'194'276, 4'097'152'080u};
  // Largest payload a frame can carry: what a width-2 length holds.
  static constexpr std::size_t kMaxPayload = 64'008;

  // The code of value padded to width. Never cuts: a value with more digits
  // than the width comes out with all of them (the field grows).
  static std::string EncodeNumber(std::uint32_t value, int width);
  // The same, appended to out.
  static void AppendNumber(std::string& out, std::uint32_t value, int width);

  // The value of a field: 254 ends it, digits past the fourth add nothing, an
  // empty field is 0. Other bytes count as digits as they stand (a stray 0 or
  // 255 adds -1 or 254 times its weight), wrapping like 32-bit arithmetic.
  static std::int32_t DecodeNumber(std::string_view field);

  // The payload length from the first two bytes of a receive buffer; a byte
  // 254 or 0 ends the length early. Fewer than two bytes read as far as they go.
  static std::int32_t DecodeFrameLength(std::string_view buffer);
};

}  // namespace protocol
