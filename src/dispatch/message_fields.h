#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

namespace dispatch {

// Thrown by a direct byte read at a position the fields do not have. It ends
// the handling of that one message where it stands: what was done before
// stays, and the dispatcher goes on with the next message.
class MessageEnded : public std::exception {
 public:
  const char* what() const noexcept override { return "message ended before a direct byte read"; }
};

// The checked cursor over a message's fields, or over one token of them.
// Positions are 1-based bytes. Number fields and slices never leave the text:
// a field that lies partly past the end reads as the bytes present, one wholly
// past the end as 0 or empty. Only the direct byte reads insist on their byte.
class MessageFields {
 public:
  explicit MessageFields(std::string_view text) : text_(text) {}

  std::size_t Size() const { return text_.size(); }
  std::string_view Text() const { return text_; }

  // The number-coded field of width bytes at position.
  std::int32_t Number(std::size_t position, std::size_t width) const;
  // The same field decoded in 64 bits, for 4-byte fields above what 32 bits
  // hold; at least 0 and at most the largest 32-bit number.
  std::int32_t HeldNumber(std::size_t position, std::size_t width) const;
  // The raw byte at position, or MessageEnded.
  std::uint8_t Byte(std::size_t position) const;
  // The byte at position decoded as a 1-byte number (254 gives 0, 0 gives -1,
  // 255 gives 254), or MessageEnded.
  std::int32_t ByteNumber(std::size_t position) const;
  // The bytes from position to the end; empty past the end.
  std::string_view From(std::size_t position) const;
  // The bytes [position, position + width), as many as there are.
  std::string_view Slice(std::size_t position, std::size_t width) const;

 private:
  std::string_view text_;
};

struct DispatchServices;

// One server message as a handler gets it. The action tells apart the two
// actions that share a handler.
struct Message {
  std::uint8_t action = 0;
  std::uint8_t family = 0;
  MessageFields fields;
};

using MessageHandler = void (*)(const DispatchServices&, const Message&);

}  // namespace dispatch
