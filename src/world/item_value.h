#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/data_table_pieces.h"

namespace world {

// The type byte of an item record.
enum class ItemType : std::uint8_t {
  General0 = 0,
  General = 1,
  Currency = 2,
  Potion = 3,
  Teleport = 4,
  Transformation = 5,
  ExpReward = 6,
  SkillBook = 7,
  VisualDocument = 8,
  Key = 9,
  Weapon = 10,
  Shield = 11,
  Clothing = 12,
  Hat = 13,
  Boots = 14,
  Gloves = 15,
  Accessory = 16,
  Belt = 17,
  Necklace = 18,
  Ring = 19,
  Bracelet = 20,
  Bracer = 21,
  Beverage = 22,
  Effect = 23,
  Hairdye = 24,
  Medicine = 25,
  Buff = 26,
  Debuff = 27,
  TitleCertificate = 28,
  Hairtool = 29,
};

// One record of the item table.
struct ItemValue {
  static constexpr PieceFormat kFormat{"dat", "qif", "QIF", 900};

  std::int32_t id = 0;
  std::string name;
  std::uint16_t graphic = 0;
  std::uint8_t type = 0;  // ItemType
  // Weapons: 1 needs ammunition; shield slot: 2 is ammunition.
  std::uint8_t subtype = 0;
  std::uint8_t special = 0;  // 5 can show as cursed
  std::uint16_t hp = 0;
  std::uint16_t tp = 0;
  std::uint16_t minDamage = 0;
  std::uint16_t maxDamage = 0;
  std::uint16_t hit = 0;
  std::uint16_t evade = 0;
  std::uint16_t armour = 0;
  std::uint16_t rd = 0;
  // Strength, intelligence, wisdom, agility, constitution, charisma.
  std::array<std::uint8_t, 6> statBonuses{};
  // Light, dark, earth, air, water, fire.
  std::array<std::uint8_t, 6> resistances{};
  // Key number (keys), document (visual documents), skill taught (skill
  // books), experience shown (experience rewards).
  std::int32_t specValue = 0;
  std::uint8_t gender = 0;  // armour: 1 male, else female
  std::uint8_t furtherByte = 0;
  std::uint16_t levelRequirement = 0;
  std::uint16_t classRequirement = 0;
  std::array<std::uint16_t, 6> statRequirements{};
  std::uint8_t weight = 0;
  std::uint8_t size = 0;  // footprint in the inventory grid
  std::uint8_t area = 0;
  std::uint8_t element = 0;
  std::uint8_t elementDamage = 0;

  bool operator==(const ItemValue&) const = default;

  // The fields in piece order with their widths in bytes. The piece keeps the
  // last five in the order element, element damage, weight, area, size.
  template <class Io, class Self>
  static void Visit(Io& io, Self& r) {
    io.Names(r.name);
    io.Number(r.graphic, 2);
    io.Number(r.type, 1);
    io.Number(r.subtype, 1);
    io.Number(r.special, 1);
    for (auto* field : {&r.hp, &r.tp, &r.minDamage, &r.maxDamage, &r.hit, &r.evade, &r.armour})
      io.Number(*field, 2);
    io.Number(r.rd, 1);
    for (auto& bonus : r.statBonuses) io.Number(bonus, 1);
    for (auto& resistance : r.resistances) io.Number(resistance, 1);
    io.Number(r.specValue, 3);
    io.Number(r.gender, 1);
    io.Number(r.furtherByte, 1);
    io.Number(r.levelRequirement, 2);
    io.Number(r.classRequirement, 2);
    for (auto& requirement : r.statRequirements) io.Number(requirement, 2);
    for (auto* field : {&r.element, &r.elementDamage, &r.weight, &r.area, &r.size})
      io.Number(*field, 1);
  }
};

}  // namespace world
