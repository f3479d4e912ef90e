#include "dispatch/message_fields.h"

#include "protocol/number_code.h"

namespace dispatch {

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

std::uint8_t MessageFields::Byte(std::size_t position) const {
  if (position == 0 || position > text_.size()) throw MessageEnded();
  return static_cast<std::uint8_t>(text_[position - 1]);
}

std::int32_t MessageFields::ByteNumber(std::size_t position) const {
  Byte(position);  // the byte must be there
  return protocol::NumberCode::DecodeNumber(text_.substr(position - 1, 1));
}

}  // namespace dispatch
