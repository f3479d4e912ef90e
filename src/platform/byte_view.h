#pragma once

#include <cstdint>
#include <span>

namespace platform {

// A read-only window on outside bytes with little-endian reads at offsets
// (and big-endian ones, for the formats that store numbers that way).
// A read that would leave the window returns 0 and marks the view failed, so
// a reader can take several fields and test Ok() once; nothing is ever read
// outside the bytes it was given.
class ByteView {
 public:
  ByteView() = default;
  explicit ByteView(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::uint64_t Size() const { return bytes_.size(); }
  bool Ok() const { return ok_; }
  // True when count bytes from offset all lie inside the view.
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }

  std::uint8_t U8(std::uint64_t offset) { return static_cast<std::uint8_t>(Read(offset, 1)); }
  std::uint16_t U16(std::uint64_t offset) { return static_cast<std::uint16_t>(Read(offset, 2)); }
  std::uint32_t U32(std::uint64_t offset) { return static_cast<std::uint32_t>(Read(offset, 4)); }
  std::int32_t I32(std::uint64_t offset) { return static_cast<std::int32_t>(U32(offset)); }
  std::uint16_t U16BigEndian(std::uint64_t offset) {
    return static_cast<std::uint16_t>(Read(offset, 2, Order::BigEndian));
  }
  std::uint32_t U32BigEndian(std::uint64_t offset) {
    return static_cast<std::uint32_t>(Read(offset, 4, Order::BigEndian));
  }

  // The bytes [offset, offset + count), or an empty span (and failed) when
  // they are not all there.
  std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::uint64_t count) {
    if (!Has(offset, count)) {
      ok_ = false;
      return {};
    }
    return bytes_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
  }

 private:
  enum class Order { LittleEndian, BigEndian };

  std::uint64_t Read(std::uint64_t offset, int count, Order order = Order::LittleEndian) {
    if (!Has(offset, count)) {
      ok_ = false;
      return 0;
    }
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
      const int at = order == Order::BigEndian ? i : count - 1 - i;
      value = (value << 8) | bytes_[offset + at];
    }
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  bool ok_ = true;
};

}  // namespace platform
