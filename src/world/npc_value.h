#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/data_table_pieces.h"

namespace world {

// The type field of an NPC record: what a click on the NPC does.
enum class NpcType : std::uint16_t {
  // A prepared spell takes these as its target; a click next to them attacks.
  SpellTarget1 = 1,
  SpellTarget2 = 2,
  // A click next to these attacks.
  Attackable4 = 4,
  Attackable5 = 5,
  Shop = 6,
  Inn = 7,
  Bank = 9,
  Barber = 10,
  Guild = 11,
  Priest = 12,
  LawOffice = 13,
  SkillMaster = 14,
  Quest = 15,
};

// One record of the NPC table. Fields named valueN (N their order in the
// piece) are kept as read and used by no client operation.
struct NpcValue {
  static constexpr PieceFormat kFormat{"dtn", "qnf", "QNF", 900};

  std::int32_t id = 0;
  std::string name;
  std::uint16_t graphic = 0;
  std::uint8_t value2 = 0;
  // 0 not a boss; 1 a boss of grade 1; 2 or more grade 2.
  std::uint16_t boss = 0;
  std::uint16_t radarValue = 0;  // the radar's dot colour takes it into account
  std::uint16_t type = 0;        // NpcType
  std::uint16_t value6 = 0;
  std::int32_t value7 = 0;
  std::array<std::uint16_t, 6> values8To13{};
  std::uint16_t value14 = 0;  // a 1-byte field kept at 16 bits
  std::uint16_t element = 0;
  std::uint16_t value16 = 0;
  std::uint16_t weakness = 0;
  std::uint16_t value18 = 0;
  std::uint8_t value19 = 0;
  std::int32_t value20 = 0;

  bool operator==(const NpcValue&) const = default;

  // The fields in piece order with their widths in bytes.
  template <class Io, class Self>
  static void Visit(Io& io, Self& r) {
    io.Names(r.name);
    io.Number(r.graphic, 2);
    io.Number(r.value2, 1);
    for (auto* field : {&r.boss, &r.radarValue, &r.type, &r.value6}) io.Number(*field, 2);
    io.Number(r.value7, 3);
    for (auto& value : r.values8To13) io.Number(value, 2);
    io.Number(r.value14, 1);
    for (auto* field : {&r.element, &r.value16, &r.weakness, &r.value18}) io.Number(*field, 2);
    io.Number(r.value19, 1);
    io.Number(r.value20, 3);
  }
};

}  // namespace world
