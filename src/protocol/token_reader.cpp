/*
 * Implements the cursor. BeginRead resets it on its own copy of the text, and ReadToken and
 * ReadRest each move position_ past what they return; a trailing delimiter leaves the cursor at
 * the end.
 */
#include "protocol/token_reader.h"

namespace protocol {

void TokenReader::BeginRead(std::string_view text, char delimiter) {
  text_.assign(text);
  position_ = 0;
  delimiter_ = delimiter;
}

std::string TokenReader::ReadToken() {
  if (AtEnd()) return {};
  const std::size_t end = text_.find(delimiter_, position_);
  if (end == std::string::npos) return ReadRest();
  std::string token = text_.substr(position_, end - position_);
  position_ = end + 1;
  return token;
}

std::string TokenReader::ReadRest() {
  if (AtEnd()) return {};
  std::string rest = text_.substr(position_);
  position_ = text_.size();
  return rest;
}

}  // namespace protocol
