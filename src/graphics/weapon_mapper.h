#pragma once

#include <array>
#include <cstdint>

namespace graphics {

// The kind of every weapon graphic number, and which weapons shoot (the
// listed ones: they take the ranged attack frame and get no swing drawing).
// Weapon numbers come from the server: a number outside the table has kind 0
// and is not listed.
class WeaponMapper {
 public:
  static constexpr std::int32_t kTableSize = 240;
  // The listed weapons; the last one is ours (the sample set's bow).
  static constexpr std::array<std::int32_t, 6> kListedWeapons = {43, 49, 50, 58, 73, 74};

  WeaponMapper();

  std::int32_t WeaponKind(std::int32_t weapon) const;
  static constexpr bool IsListedWeapon(std::int32_t weapon) {
    for (std::int32_t listed : kListedWeapons)
      if (listed == weapon) return true;
    return false;
  }

 private:
  std::array<std::int32_t, kTableSize> kinds_{};
};

}  // namespace graphics
