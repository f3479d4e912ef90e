/*
 * Reads a message's fields by 1-based position. Only Byte and ByteNumber throw MessageEnded; the
 * other reads clamp to the text or decode only the bytes present.
 */
#include "dispatch/message_fields.h"

#include <algorithm>
#include <limits>

#include "protocol/number_code.h"

namespace dispatch {

// Example: with 5 bytes of text, Slice(4, 3) gives bytes 4 and 5, because substr clamps the width.
std::string_view MessageFields::Slice(std::size_t position, std::size_t width) const {
  if (position == 0 || position > text_.size()) return {};
  return text_.substr(position - 1, width);
}

std::string_view MessageFields::From(std::size_t position) const {
  if (position == 0 || position > text_.size()) return {};
  return text_.substr(position - 1);
}

std::int32_t MessageFields::Number(std::size_t position, std::size_t width) const {
  return protocol::NumberCode::DecodeNumber(Slice(position, width));
}

// Each byte is a digit worth its value minus 1, with the first byte the lowest, and a pad byte
// ends the number. Two non-pad bytes 3 and 2 give 2 + 1 × 253 = 255. At most four bytes are read,
// so the 64-bit sum cannot overflow before the clamp.
std::int32_t MessageFields::HeldNumber(std::size_t position, std::size_t width) const {
  std::int64_t value = 0;
  std::int64_t weight = 1;
  for (const char c : Slice(position, std::min<std::size_t>(width, 4))) {
    const auto digit = static_cast<std::uint8_t>(c);
    if (digit == protocol::NumberCode::kPad) break;
    value += (static_cast<std::int64_t>(digit) - 1) * weight;
    weight *= 253;
  }
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::int32_t>::max()));
}

std::uint8_t MessageFields::Byte(std::size_t position) const {
  if (position == 0 || position > text_.size()) throw MessageEnded();
  return static_cast<std::uint8_t>(text_[position - 1]);
}

std::int32_t MessageFields::ByteNumber(std::size_t position) const {
  // This call is made only for its throw; once it returns, position - 1 is a valid offset.
  Byte(position);  // the byte must be there
  return protocol::NumberCode::DecodeNumber(text_.substr(position - 1, 1));
}

}  // namespace dispatch
