/*
 * Fills a 240-entry table of weapon kinds once from the rows below, so each later lookup is a
 * single bounds-checked index. Numbers that appear in no row keep kind 0.
 */
#include "graphics/weapon_mapper.h"

#include <initializer_list>

namespace graphics {
namespace {

struct KindRow {
  std::int32_t kind;
  std::initializer_list<std::int32_t> weapons;
};

// No weapon has kind 6.
const KindRow kKindRows[] = {
    {1, {24, 35, 41, 47, 52, 53, 54, 56, 66}},
    {2, {3, 5, 12, 14, 18, 19, 21, 27, 28, 30, 31, 32, 57}},
    {3, {1, 9, 65, 67}},
    {4, {36, 37}},
    {5, {33, 34, 38, 46, 51}},
    {7, {39, 40, 55}},
    {8, {44}},
};

}  // namespace

WeaponMapper::WeaponMapper() {
  for (const KindRow& row : kKindRows)
    for (std::int32_t weapon : row.weapons) kinds_[static_cast<std::size_t>(weapon)] = row.kind;
}

std::int32_t WeaponMapper::WeaponKind(std::int32_t weapon) const {
  // Negative numbers and numbers from 240 up return 0 and never index the table.
  if (weapon < 0 || weapon >= kTableSize) return 0;
  return kinds_[static_cast<std::size_t>(weapon)];
}

}  // namespace graphics
