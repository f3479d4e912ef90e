/*
 * Cuts received bytes into frame payloads by their leading length. A read offset marks cut frames,
 * and Append drops them before adding bytes.
 */
#include "protocol/receive_buffer.h"

#include "protocol/number_code.h"

namespace protocol {

void ReceiveBuffer::Append(std::string_view bytes) {
  if (start_ > 0) {
    bytes_.erase(0, start_);
    start_ = 0;
  }
  bytes_.append(bytes);
}

std::size_t ReceiveBuffer::WholeFrameSize() const {
  const std::string_view waiting = std::string_view(bytes_).substr(start_);
  if (waiting.size() < 3) return 0;
  const auto length = static_cast<std::size_t>(NumberCode::DecodeFrameLength(waiting));
  // A length of 5 needs 7 bytes waiting: the two length bytes count in the frame size, not in the
  // payload.
  return waiting.size() < length + 2 ? 0 : length + 2;
}

bool ReceiveBuffer::NextPayload(std::string_view& payload) {
  const std::size_t size = WholeFrameSize();
  if (size == 0) return false;
  payload = std::string_view(bytes_).substr(start_ + 2, size - 2);
  start_ += size;
  return true;
}

void ReceiveBuffer::Clear() {
  bytes_.clear();
  start_ = 0;
}

}  // namespace protocol
