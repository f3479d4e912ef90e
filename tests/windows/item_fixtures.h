#pragma once

// The items, classes and recording services the inventory, item-use and
// paperdoll tests share.

#include <cstdint>
#include <string>
#include <vector>

#include "support/logging_sfx.h"
#include "support/request_recorder.h"
#include "ui/game_popups.h"
#include "world/class_values.h"
#include "world/item_values.h"
#include "world/table_fixtures.h"

namespace windows::fixtures {

// The items by id, each named "I<id>".
enum Item : std::int32_t {
  kGold = 1,
  kHpPotion,     // type 3, HP 50
  kTpPotion,     // type 3, TP 20
  kBothPotion,   // type 3, HP 10 and TP 10
  kSword,        // weapon, 1×4
  kShield,       // shield, 2×2
  kArmour,       // armour for gender 1, 2×3
  kHat,          // hat
  kRing,         // ring (pair type 19)
  kCursedRing,   // ring, special 5
  kUndroppable,  // special 4
  kBox,          // 2×2, general
  kExpReward,    // type 6
  kScroll,       // teleport
  kMorph,        // transformation to skin 3
  kSkillBook,    // teaches skill 9
  kDocument,     // visual document 4
  kSpark,        // effect item
  kMedicine,     // type 25
  kCertificate,  // type 28
  kHairtool,     // hair style 2
  kHairCut,      // hair style 0
  kAle,          // beverage
  kDye,          // hair dye
  kCrown,        // hat, level 10
  kBoots,        // boots, STR 5 AGI 3
  kGloves,       // gloves for class 2
  kPlain,        // type 1, weight 3, 1×1
  kItemCount = kPlain
};

inline world::ItemValues Items() {
  struct Spec {
    std::uint8_t type, size, special = 0;
    std::uint16_t hp = 0, tp = 0;
    std::int32_t specValue = 0;
  };
  const Spec specs[] = {
      {2, 0},
      {3, 0, 0, 50},
      {3, 0, 0, 0, 20},
      {3, 0, 0, 10, 10},
      {10, 3},
      {11, 5},
      {12, 6},
      {13, 4},
      {19, 0},
      {19, 0, 5},
      {1, 0, 4},
      {1, 5},
      {6, 0},
      {4, 0},
      {5, 0, 0, 0, 0, 3},
      {7, 0, 0, 0, 0, 9},
      {8, 0, 0, 0, 0, 4},
      {23, 0},
      {25, 0},
      {28, 0},
      {29, 0, 0, 0, 0, 2},
      {29, 0},
      {22, 0},
      {24, 0},
      {13, 4},
      {14, 4},
      {15, 0},
      {1, 0},
  };
  std::vector<world::ItemValue> records;
  std::int32_t id = 1;
  for (const Spec& spec : specs) {
    world::ItemValue item;
    item.name = "I" + std::to_string(id);
    item.graphic = static_cast<std::uint16_t>(10 + id);
    item.type = spec.type;
    item.size = spec.size;
    item.special = spec.special;
    item.hp = spec.hp;
    item.tp = spec.tp;
    item.specValue = spec.specValue;
    item.weight = 3;
    if (id == kArmour) item.gender = 1;
    if (id == kCrown) item.levelRequirement = 10;
    if (id == kBoots) item.statRequirements = {5, 0, 0, 3, 0, 0};
    if (id == kGloves) item.classRequirement = 2;
    records.push_back(item);
    ++id;
  }
  return world::fixtures::LoadedFrom<world::ItemValues>({world::fixtures::OnePiece(
      world::fixtures::Numbered(records), static_cast<int>(records.size()))});
}

// Class 1 "peasant"; class 2 "knight"; class 3 "paladin", derived from 2.
inline world::ClassValues Classes() {
  std::vector<world::ClassValue> records = {world::fixtures::Named<world::ClassValue>("peasant"),
                                            world::fixtures::Named<world::ClassValue>("knight"),
                                            world::fixtures::Named<world::ClassValue>("paladin")};
  records[2].parent = 2;
  return world::fixtures::LoadedFrom<world::ClassValues>(
      {world::fixtures::OnePiece(world::fixtures::Numbered(records), 3)});
}

// Language texts read "T<n>", paired texts "P<n>a" and "P<n>b".
inline std::string Text(std::int32_t n) {
  return "T" + std::to_string(n);
}
inline std::string Paired(std::int32_t n, bool second) {
  return "P" + std::to_string(n) + (second ? "b" : "a");
}

// The message box or the amount box that is open, with its purpose, as
// "message buttons purpose caption | text" or "amount purpose max n item id";
// "none" when neither is.
inline std::string ShownPopup(const ui::GamePopups& popups) {
  if (popups.message.open)
    return "message " + std::to_string(popups.message.buttons) + " " +
           std::to_string(popups.message.purpose) + " " + popups.message.caption + " | " +
           popups.message.text;
  if (popups.amount.open)
    return "amount " + std::to_string(popups.amount.purpose) + " max " +
           std::to_string(popups.amount.maximum) + " item " +
           std::to_string(popups.amount.value1);
  return "none";
}

// The requests as "family/action n,n" with the fields decoded by the
// widths given.
inline std::string Request(std::int32_t family, std::int32_t action,
                           std::initializer_list<std::pair<int, std::uint32_t>> fields) {
  return std::to_string(family) + "/" + std::to_string(action) + " " +
         world::fixtures::Encoded(fields);
}

}  // namespace windows::fixtures
