#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

// The fields of one request as they are put together: numbers in the number
// code, separators and texts. A request may carry a password, so the buffer
// never leaves a copy behind: growing it wipes the old storage, and the
// destructor wipes the bytes before they are freed.
class RequestFields {
 public:
  RequestFields() = default;
  RequestFields(const RequestFields&) = delete;
  RequestFields& operator=(const RequestFields&) = delete;
  ~RequestFields();

  // The number code of value (taken as unsigned 32-bit) padded to width.
  RequestFields& Number(std::int32_t value, int width);
  // The separator byte 255.
  RequestFields& Separator();
  // A text as typed: the bytes 254 and 255, which would end a number or split
  // the field at the server, are left out.
  RequestFields& Text(std::string_view text);

  std::string_view View() const { return bytes_; }

  // What Text would write, and how many bytes that is.
  static std::string Stripped(std::string_view text);
  static std::size_t StrippedLength(std::string_view text);
  static bool IsReserved(char c) { return static_cast<unsigned char>(c) >= 254; }

 private:
  void MakeRoom(std::size_t more);

  std::string bytes_;
};

// Overwrites a buffer that held a secret, in a way the compiler keeps.
void WipeBytes(std::string& bytes);

}  // namespace protocol
