#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace protocol {

// Builds the frames the client sends: the clear-text init request, and every
// ordinary message with its sequence byte, scrambled with the send key and
// prefixed with its length. Holds the sequence start and counter of the
// connection.
class PacketBuilder {
 public:
  static constexpr int kMachineIdMaxLength = 32;

  // Ordinary frame: action, family, the sequence byte (start + counter,
  // width 1), fields; scrambled; length prepended. Advances the counter
  // (1, 2, ..., 9, 0, 1, ...). An action or family of 0 gives an empty frame
  // and leaves the counter alone; so does any failure (a send key of 0, a
  // payload too long for a width-2 length), after putting the counter back.
  std::string BuildPacket(std::uint8_t key, std::uint8_t action, std::uint8_t family,
                          std::string_view fields);

  // The init request frame, in the clear: 255, 255, challenge (width 3), the
  // three version numbers and 112 (width 1 each), the machine id's length
  // (width 1) and the machine id, cut to 32 characters.
  static std::string BuildInitRequest(std::uint32_t challenge, std::uint32_t major,
                                      std::uint32_t minor, std::uint32_t revision,
                                      std::string_view machineId);

  // Counter back to 0, as when the init request is sent.
  void ResetSequence() { counter_ = 0; }
  void SetSequenceStart(std::int32_t start) { sequenceStart_ = start; }
  std::int32_t SequenceStart() const { return sequenceStart_; }
  std::int32_t SequenceCounter() const { return counter_; }

 private:
  std::int32_t sequenceStart_ = 0;
  std::int32_t counter_ = 0;
  std::string scratch_;  // the clear payload, reused from frame to frame, wiped after each
};

}  // namespace protocol
