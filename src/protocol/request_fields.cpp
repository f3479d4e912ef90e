#include "protocol/request_fields.h"

#include <string.h>

#include <algorithm>

#include "protocol/number_code.h"

namespace protocol {

void WipeBytes(std::string& bytes) {
  // The whole capacity: bytes from an earlier, longer content may sit past
  // the current size.
  bytes.resize(bytes.capacity());
  explicit_bzero(bytes.data(), bytes.size());
  bytes.clear();
}

RequestFields::~RequestFields() {
  WipeBytes(bytes_);
}

void RequestFields::MakeRoom(std::size_t more) {
  const std::size_t needed = bytes_.size() + more;
  if (needed <= bytes_.capacity()) return;
  // Grown by hand so that the old storage is wiped rather than just freed.
  std::string larger;
  larger.reserve(std::max({needed, 2 * bytes_.capacity(), std::size_t{64}}));
  larger.append(bytes_);
  WipeBytes(bytes_);
  bytes_.swap(larger);
}

RequestFields& RequestFields::Number(std::int32_t value, int width) {
  // A 32-bit value takes at most five digits, whatever the width.
  MakeRoom(static_cast<std::size_t>(std::max(width, 5)));
  NumberCode::AppendNumber(bytes_, static_cast<std::uint32_t>(value), width);
  return *this;
}

RequestFields& RequestFields::Separator() {
  MakeRoom(1);
  bytes_.push_back(static_cast<char>(NumberCode::kSeparator));
  return *this;
}

RequestFields& RequestFields::Text(std::string_view text) {
  MakeRoom(text.size());
  for (char c : text)
    if (!IsReserved(c)) bytes_.push_back(c);
  return *this;
}

std::string RequestFields::Stripped(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (!IsReserved(c)) kept.push_back(c);
  return kept;
}

std::size_t RequestFields::StrippedLength(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsReserved(c); }));
}

}  // namespace protocol
