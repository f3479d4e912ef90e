#pragma once

#include <cstddef>
#include <cstdint>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The StatSkill family: a notice or a class change (StatSkill 3), all
// statistics and skills reset (25), a skill learned (9), forgotten (4) or
// raised (2), a statistic trained (8), and the skill master's window opened
// with its offers (13). None sends a request.
class StatSkillMessages {
 public:
  // Paired texts of the message boxes.
  static constexpr std::int32_t kForgottenPair = 129;
  static constexpr std::int32_t kNoticePair = 133;
  static constexpr std::int32_t kResetPair = 134;
  static constexpr std::int32_t kClassChangePair = 136;
  // Sounds: of the fourth family after a reset or a lesson, at full volume
  // after training.
  static constexpr std::int32_t kLearnedSound = 6;
  static constexpr std::int32_t kTrainedSound = 20;
  // One skill master offer.
  static constexpr std::size_t kOfferSize = 28;
  // StatSkill 9 carries the gold only beyond this many bytes.
  static constexpr std::size_t kLearnedShort = 4;

  static void StatSkill3(const DispatchServices& services, const Message& message);
  static void StatSkill25(const DispatchServices& services, const Message& message);
  static void StatSkill9(const DispatchServices& services, const Message& message);
  static void StatSkill4(const DispatchServices& services, const Message& message);
  static void StatSkill2(const DispatchServices& services, const Message& message);
  static void StatSkill8(const DispatchServices& services, const Message& message);
  static void StatSkill13(const DispatchServices& services, const Message& message);
};

}  // namespace dispatch
