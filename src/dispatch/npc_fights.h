#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace dispatch {

// Blows that characters deal to NPCs: weapon hits (NpcUpdate 3), weapon
// kills (NpcUpdate 16 and 2), spell hits (NpcSpell 3) and spell kills
// (NpcSpell 16 and 2). They animate the attacker, show the damage and the
// NPC's bar, kill the NPC, lay its drop, and report the own experience,
// level-up and resource values. Actions 16 and 2 share a handler: only 2
// carries the level-up. The lengths of the fields choose what is read.
class NpcFights {
 public:
  static constexpr std::int32_t kCellSpec = 29;
  static constexpr std::int32_t kCellEffect = 8;
  static constexpr std::int32_t kCellSound = 33;
  static constexpr std::int32_t kDamageStyle = 0;
  static constexpr std::int32_t kHitBarSteps = 8;
  static constexpr std::int32_t kKillBarSteps = 4;
  static constexpr std::int32_t kResultShowingText = 2;
  static constexpr std::int32_t kResultText = 424;
  static constexpr std::int32_t kResultKind = 3;
  static constexpr std::int32_t kExperienceText = 87;
  static constexpr std::int32_t kExperienceKind = 4;
  static constexpr std::int32_t kExperienceIcon = 5;
  static constexpr std::int32_t kDropText = 306;
  static constexpr std::int32_t kDropIcon = 16;
  static constexpr std::int32_t kDropCountdown = 84;
  static constexpr std::int32_t kShoutColour = 3;
  static constexpr std::int32_t kShoutSteps = 10;
  // The effect tables hold this many entries, numbered 1 up in the records.
  static constexpr std::int32_t kEffectCount = 240;
  static constexpr std::uint8_t kPlayerRequestFamily = 27;
  static constexpr std::uint8_t kPlayerRequestAction = 1;
  static constexpr std::uint8_t kLevelUpAction = 2;

  static void NpcUpdate3(const DispatchServices& services, const Message& message);
  static void NpcUpdateKill(const DispatchServices& services, const Message& message);
  static void NpcSpell3(const DispatchServices& services, const Message& message);
  static void NpcSpellKill(const DispatchServices& services, const Message& message);

  // Shared with the status events: the gain text on the status line and in
  // the system tab when experience rose, then the new value.
  static void ReportExperience(const DispatchServices& services, std::int32_t experience);
  // The language text and the gain of an experience report.
  static std::string ExperienceLine(const std::string& label, std::int32_t gain);

 private:
  static void CellEffect(const DispatchServices& services, std::int32_t id);
  static void AskForCharacter(const DispatchServices& services, std::int32_t id);
  static void ResultText(const DispatchServices& services, std::int32_t code);
  // Level, points and maxima from position on.
  static void LevelUpFields(const DispatchServices& services, const MessageFields& f,
                            std::size_t position);
  static void Drop(const DispatchServices& services, const MessageFields& f, std::size_t position,
                   std::int32_t killer);
  static void BlowOnNpc(const DispatchServices& services, std::int32_t index, std::int32_t damage,
                        std::int32_t percent, std::int32_t steps);
  // SP minus the spell's cost and the sent TP.
  static void SpendOnSpell(const DispatchServices& services, std::int32_t cost, std::int32_t tp);
  static void SpellEffectOnNpc(const DispatchServices& services, std::int32_t index,
                               std::int32_t effect);
  static std::int32_t OwnId(const DispatchServices& services);
};

}  // namespace dispatch
