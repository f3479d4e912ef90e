#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sampledata {

// Builds binary files: numbers in either byte order, padding and raw bytes.
class ByteWriter {
 public:
  std::size_t Size() const { return bytes_.size(); }
  const std::string& Bytes() const { return bytes_; }

  void U8(std::uint32_t value) { bytes_ += static_cast<char>(value & 0xFF); }
  void U16(std::uint32_t value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(std::uint32_t value) {
    U16(value);
    U16(value >> 16);
  }
  void U16BigEndian(std::uint32_t value) {
    U8(value >> 8);
    U8(value);
  }
  void U32BigEndian(std::uint32_t value) {
    U16BigEndian(value >> 16);
    U16BigEndian(value);
  }
  void Append(std::string_view bytes) { bytes_.append(bytes); }
  // Zero bytes up to the next multiple of alignment.
  void PadTo(std::size_t alignment) {
    while (bytes_.size() % alignment != 0) U8(0);
  }
  void Zeros(std::size_t count) { bytes_.append(count, '\0'); }

 private:
  std::string bytes_;
};

}  // namespace sampledata
