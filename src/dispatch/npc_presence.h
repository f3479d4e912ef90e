#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// The NPCs' own messages: NPCs appearing (NpcUpdate 5), the NPC report of
// walks, blows on characters, speech and the own HP and TP (NpcUpdate 8), one
// NPC's speech (NpcUpdate 34) and the death of every NPC of a record
// (NpcUpdate 25). An NPC a walk or a blow names that is not listed, or dying,
// is asked for (NpcRequest 1), once per entry.
class NpcPresence {
 public:
  static constexpr std::size_t kNpcEntrySize = 6;
  static constexpr std::size_t kWalkEntrySize = 4;
  static constexpr std::size_t kAttackEntrySize = 9;
  static constexpr std::size_t kOwnValuesSize = 4;
  static constexpr std::int32_t kDeathSound = 62;
  static constexpr std::int32_t kBarSteps = 8;
  static constexpr std::uint8_t kRequestFamily = 28;
  static constexpr std::uint8_t kRequestAction = 1;

  static void NpcUpdate5(const DispatchServices& services, const Message& message);
  static void NpcUpdate8(const DispatchServices& services, const Message& message);
  static void NpcUpdate34(const DispatchServices& services, const Message& message);
  static void NpcUpdate25(const DispatchServices& services, const Message& message);

 private:
  static void AskForNpc(const DispatchServices& services, std::int32_t index);
  static void Walks(const DispatchServices& services, std::string_view token);
  static void Attacks(const DispatchServices& services, std::string_view token);
  static void Speech(const DispatchServices& services, std::string_view token);
  // The local chat line and the balloon of an NPC's text.
  static void Say(const DispatchServices& services, std::int32_t index, const std::string& text);
};

}  // namespace dispatch
