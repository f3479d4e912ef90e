#pragma once

#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The own status values outside fights (StatusEvent 33, 18, 8, 3), a
// character's healing number (StatusEvent 5), a boss NPC's health
// (BossBar 240) and the server's sound cue (SoundCue 8).
class StatusEvents {
 public:
  static constexpr std::int32_t kAlignmentOffset = 1000;
  static constexpr std::int32_t kHealingStyle = 1;
  static constexpr std::int32_t kHealingBarSteps = 8;
  static constexpr std::int32_t kDyingFlag = 1;

  static void StatusEvent33(const DispatchServices& services, const Message& message);
  static void StatusEvent18(const DispatchServices& services, const Message& message);
  static void StatusEvent8(const DispatchServices& services, const Message& message);
  static void StatusEvent5(const DispatchServices& services, const Message& message);
  static void StatusEvent3(const DispatchServices& services, const Message& message);
  static void BossBar240(const DispatchServices& services, const Message& message);
  static void SoundCue8(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
