#include "protocol/packet_builder.h"

#include <string.h>

#include "protocol/number_code.h"
#include "protocol/packet_scrambler.h"

namespace protocol {

std::string PacketBuilder::BuildPacket(std::uint8_t key, std::uint8_t action, std::uint8_t family,
                                       std::string_view fields) {
  if (action == 0 || family == 0) return {};
  const std::int32_t previous = counter_;
  counter_ = counter_ >= 9 ? 0 : counter_ + 1;
  // The clear payload may hold a password: it is wiped as soon as the frame
  // is built (or given up), not left for the next frame to overwrite.
  struct WipeOnExit {
    std::string& bytes;
    ~WipeOnExit() { explicit_bzero(bytes.data(), bytes.size()); }
  } wipe{scratch_};
  try {
    // The sequence number is taken as unsigned, as every encoded number is;
    // a start that a server set negative thus writes all of its digits.
    const auto sequence =
        static_cast<std::uint32_t>(sequenceStart_) + static_cast<std::uint32_t>(counter_);
    scratch_.clear();
    scratch_.push_back(static_cast<char>(action));
    scratch_.push_back(static_cast<char>(family));
    NumberCode::AppendNumber(scratch_, sequence, 1);
    scratch_.append(fields);
    // A length the width-2 prefix cannot hold would tear the stream apart at
    // the server; such a frame is not built at all.
    if (key == 0 || scratch_.size() > NumberCode::kMaxPayload) {
      counter_ = previous;
      return {};
    }
    std::string frame;
    frame.reserve(scratch_.size() + 2);
    NumberCode::AppendNumber(frame, static_cast<std::uint32_t>(scratch_.size()), 2);
    frame.resize(scratch_.size() + 2);
    PacketScrambler::ScrambleInto(key, scratch_.data(), scratch_.size(), frame.data() + 2);
    return frame;
  } catch (...) {
    counter_ = previous;
    return {};
  }
}

std::string PacketBuilder::BuildInitRequest(std::uint32_t challenge, std::uint32_t major,
                                            std::uint32_t minor, std::uint32_t revision,
                                            std::string_view machineId) {
  machineId = machineId.substr(0, kMachineIdMaxLength);
  std::string payload = "\xFF\xFF";
  NumberCode::AppendNumber(payload, challenge, 3);
  NumberCode::AppendNumber(payload, major, 1);
  NumberCode::AppendNumber(payload, minor, 1);
  NumberCode::AppendNumber(payload, revision, 1);
  NumberCode::AppendNumber(payload, 112, 1);
  NumberCode::AppendNumber(payload, static_cast<std::uint32_t>(machineId.size()), 1);
  payload.append(machineId);
  std::string frame = NumberCode::EncodeNumber(static_cast<std::uint32_t>(payload.size()), 2);
  frame.append(payload);
  return frame;
}

}  // namespace protocol
