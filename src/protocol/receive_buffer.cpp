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

bool ReceiveBuffer::NextPayload(std::string_view& payload) {
  const std::string_view waiting = std::string_view(bytes_).substr(start_);
  if (waiting.size() < 3) return false;
  const auto length = static_cast<std::size_t>(NumberCode::DecodeFrameLength(waiting));
  if (waiting.size() < length + 2) return false;
  payload = waiting.substr(2, length);
  start_ += length + 2;
  return true;
}

void ReceiveBuffer::Clear() {
  bytes_.clear();
  start_ = 0;
}

}  // namespace protocol
