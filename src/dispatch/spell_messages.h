#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "dispatch/dispatch_services.h"
#include "dispatch/message_fields.h"

namespace world {
struct SkillValue;
}

namespace dispatch {

// The Spell family: a status-line text about the own cast (Spell 250), a
// character's chant (Spell 1), the heals of a group, of another character
// and of the caster itself (Spell 33, 31, 30; heal spells only), the own
// values after an own cast (Spell 3) and a casting animation (Spell 8).
class SpellMessages {
 public:
  static constexpr std::int32_t kCastText = 43;
  static constexpr std::int32_t kChantColour = 2;
  static constexpr std::int32_t kCastColour = 3;
  static constexpr std::int32_t kCastLabelSteps = 10;
  static constexpr std::int32_t kStepsPerCastTime = 4;
  static constexpr std::int32_t kHealStyle = 1;
  static constexpr std::int32_t kHealBarSteps = 12;
  static constexpr std::size_t kGroupHeader = 8;
  static constexpr std::size_t kTargetEntry = 5;
  // Spell 30 carries the own HP and TP only beyond this many bytes.
  static constexpr std::size_t kSelfHealShort = 12;

  static void Spell250(const DispatchServices& services, const Message& message);
  static void Spell1(const DispatchServices& services, const Message& message);
  static void Spell33(const DispatchServices& services, const Message& message);
  static void Spell31(const DispatchServices& services, const Message& message);
  static void Spell30(const DispatchServices& services, const Message& message);
  static void Spell3(const DispatchServices& services, const Message& message);
  static void Spell8(const DispatchServices& services, const Message& message);

  // The spell's record; none without a table.
  static const world::SkillValue* Record(const DispatchServices& services, std::int32_t spellId);
  // The record's effect as an index of the effect tables; none when its
  // number lies outside them.
  static std::optional<std::int32_t> EffectOf(const world::SkillValue& record);
  // A spell effect on a character; none for an index outside the tables.
  static void StartEffect(const DispatchServices& services, std::int32_t id, std::int32_t effect);

 private:
  // The own SP less the spell's cost, not below 0.
  static void SpendSp(const DispatchServices& services, const world::SkillValue* record);
  // The shout over a healer that has cast.
  static void CastLabel(const DispatchServices& services, std::int32_t caster,
                        const world::SkillValue& record);
  // The heal shown over one target: its effect, the amount and its bar.
  static void ShowHeal(const DispatchServices& services, std::int32_t target,
                       const world::SkillValue& record, std::int32_t amount, std::int32_t percent);
};

}  // namespace dispatch
