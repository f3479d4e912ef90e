#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/data_table_pieces.h"

namespace world {

// One record of the skill and spell table. Fields named valueN (N their order
// in the piece) are kept as read and used by no client operation.
struct SkillValue {
  static constexpr PieceFormat kFormat{"dsl", "qsf", "QSF", 900};

  std::int32_t id = 0;
  std::string name;
  std::string shout;  // called out while chanting
  std::uint16_t value15 = 0;
  std::uint16_t icon = 0;
  std::uint16_t effect = 0;
  std::uint16_t tpCost = 0;
  std::uint16_t spCost = 0;
  // The chant delay in units of four 120 ms steps.
  std::uint8_t castTime = 0;
  std::uint8_t type = 0;
  std::uint8_t value7 = 0;
  std::int32_t kind = 0;  // 0 heal, 1 attack, 2 bard, 3 discover
  std::uint8_t element = 0;
  std::uint16_t elementDamage = 0;
  // The clicked target an armed spell accepts: 0 an NPC, 1 a character, 2 either.
  std::uint8_t targetRestriction = 0;
  // 0 or 2 a clicked target, 1 the caster, 3 the party.
  std::uint8_t targetType = 0;
  std::uint8_t value13 = 0;
  std::uint8_t area = 0;
  std::uint16_t minDamage = 0;
  std::uint16_t maxDamage = 0;
  std::uint16_t hit = 0;
  std::uint16_t evade = 0;
  std::uint16_t armour = 0;
  std::uint8_t rd = 0;
  std::uint16_t healAmount = 0;
  std::uint16_t value23 = 0;
  std::uint8_t value24 = 0;
  std::array<std::uint16_t, 6> values25To30{};

  bool operator==(const SkillValue&) const = default;

  // The fields in piece order with their widths in bytes: both name lengths
  // come first, then both names.
  template <class Io, class Self>
  static void Visit(Io& io, Self& r) {
    io.Names(r.name, r.shout);
    for (auto* field : {&r.icon, &r.effect, &r.tpCost, &r.spCost}) io.Number(*field, 2);
    for (auto* field : {&r.castTime, &r.type, &r.value7}) io.Number(*field, 1);
    io.Number(r.kind, 3);
    io.Number(r.element, 1);
    io.Number(r.elementDamage, 2);
    for (auto* field : {&r.targetRestriction, &r.targetType, &r.value13, &r.area})
      io.Number(*field, 1);
    io.Number(r.value15, 2);
    for (auto* field : {&r.minDamage, &r.maxDamage, &r.hit, &r.evade, &r.armour})
      io.Number(*field, 2);
    io.Number(r.rd, 1);
    io.Number(r.healAmount, 2);
    io.Number(r.value23, 2);
    io.Number(r.value24, 1);
    for (auto& value : r.values25To30) io.Number(value, 2);
  }
};

}  // namespace world
