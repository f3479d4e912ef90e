#pragma once

#include <array>
#include <cstdint>

namespace windows {

// One offer of a skill master: a skill or spell with its price and what the
// character must have to learn it.
struct LearnItem {
  std::int32_t skillId = 0;
  std::int16_t requiredLevel = 0;
  // The class the character must have or descend from; 0 any class.
  std::int16_t requiredClass = 0;
  // An amount of item 1 (gold).
  std::int32_t price = 0;
  // Skills or spells the character must know already; 0 none.
  std::array<std::int16_t, 4> requiredSkills{};
  // Minima of the six statistics, in the order the server sends the own
  // statistics; 0 none.
  std::array<std::int16_t, 6> requiredStats{};
};

}  // namespace windows
