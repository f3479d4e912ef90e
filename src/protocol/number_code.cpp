/*
 * Converts numbers to and from the base-253 wire code. Encoding writes the least significant digit
 * first, each digit stored plus 1, and pads to the field width with kPad. The two decoders sum the
 * digits times their weights until a pad byte or their byte limit.
 */
#include "protocol/number_code.h"

namespace protocol {

namespace {
// These are the powers 253^0 to 253^3, one weight per digit position.
constexpr std::uint32_t kWeights[4] = {1, 253, 64'009, 16'194'277};
}

std::string NumberCode::EncodeNumber(std::uint32_t value, int width) {
  std::string out;
  AppendNumber(out, value, width);
  return out;
}

void NumberCode::AppendNumber(std::string& out, std::uint32_t value, int width) {
  int written = 0;
  do {
    // The do-while writes one digit even for a value of 0. For example, 300 with width 3 gives 300
    // % 253 = 47 (byte 48), then 1 (byte 2), then one pad byte.
    out.push_back(static_cast<char>(value % 253 + 1));
    value /= 253;
    ++written;
  } while (value != 0);
  for (; written < width; ++written) out.push_back(static_cast<char>(kPad));
}

std::int32_t NumberCode::DecodeNumber(std::string_view field) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < field.size() && i < 4; ++i) {
    const auto b = static_cast<std::uint8_t>(field[i]);
    if (b == kPad) break;
    value += (static_cast<std::uint32_t>(b) - 1u) * kWeights[i];
  }
  return static_cast<std::int32_t>(value);
}

std::int32_t NumberCode::DecodeFrameLength(std::string_view buffer) {
  std::int32_t length = 0;
  for (std::size_t i = 0; i < buffer.size() && i < 2; ++i) {
    const auto b = static_cast<std::uint8_t>(buffer[i]);
    if (b == kPad || b == 0) break;
    // Bytes 48 and 2 decode as 47 + 1 × 253 = 300. A byte of 0 stops the loop here, whereas
    // DecodeNumber would count it as a digit.
    length += (b - 1) * (i == 0 ? 1 : 253);
  }
  return length;
}

}  // namespace protocol
