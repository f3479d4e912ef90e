#pragma once

#include <cstdint>
#include <string>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The Announce family: the server's notices of an event in the chat's
// local, global and system tabs; one plays a character's attack, one
// starts the own count-down beside a trap.
class AnnounceMessages {
 public:
  static constexpr std::int32_t kSpeakerText = 119;
  static constexpr std::int32_t kOpeningText = 311;
  static constexpr std::int32_t kClosingText = 312;
  static constexpr std::int32_t kCountText = 313;
  static constexpr std::int32_t kBeatsText = 314;
  static constexpr std::int32_t kTimesText = 315;
  static constexpr std::int32_t kTimesEndText = 316;
  static constexpr std::int32_t kPairIcon = 20;
  static constexpr std::int32_t kNoticeIcon = 6;
  static constexpr std::int32_t kClosingIcon = 21;
  static constexpr std::int32_t kOpeningSound = 34;
  static constexpr std::int32_t kCountSound = 5;
  static constexpr std::int32_t kClosingSound = 35;

  // Name A, language text 314 and name B; with a count above 1 also name B,
  // text 315, the count and text 316.
  static std::string TwoNameLine(const DispatchServices& services, const std::string& nameA,
                                 const std::string& nameB, std::int32_t count);

  static void Announce16(const DispatchServices& services, const Message& message);
  static void Announce24(const DispatchServices& services, const Message& message);
  static void Announce10(const DispatchServices& services, const Message& message);
  static void Announce2(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
