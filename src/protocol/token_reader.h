#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

// A cursor that cuts a text into tokens at a delimiter byte: 255 between the
// texts of a message's fields, ":" in the word-filter list.
class TokenReader {
 public:
  static constexpr char kFieldDelimiter = static_cast<char>(255);

  // Starts over on a copy of text.
  void BeginRead(std::string_view text, char delimiter);
  // The characters up to the next delimiter, which is passed over; empty at
  // the end of the text.
  std::string ReadToken();
  // Everything from the position to the end.
  std::string ReadRest();
  bool AtEnd() const { return position_ >= text_.size(); }

 private:
  std::string text_;
  std::size_t position_ = 0;
  char delimiter_ = kFieldDelimiter;
};

}  // namespace protocol
