#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace protocol {

// Bytes received and not yet cut into frames. Frames are cut by their 2-byte
// length; a frame is cut only once the buffer holds at least 3 bytes and the
// whole frame, so a partial frame waits for the next read.
class ReceiveBuffer {
 public:
  void Append(std::string_view bytes);
  // The next whole frame's payload, viewing the buffer; valid until the next
  // Append, NextPayload or Clear. False while no whole frame is waiting.
  bool NextPayload(std::string_view& payload);
  // True while a whole frame is waiting.
  bool HasFrame() const { return WholeFrameSize() > 0; }
  // Bytes waiting, cut frames excluded.
  std::size_t Size() const { return bytes_.size() - start_; }
  void Clear();

 private:
  // The size of the whole frame waiting first, its length bytes included;
  // 0 while none is.
  std::size_t WholeFrameSize() const;

  std::string bytes_;
  std::size_t start_ = 0;  // cut frames are dropped lazily, not one erase each
};

}  // namespace protocol
