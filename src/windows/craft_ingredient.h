#pragma once

#include <cstdint>
#include <string>

namespace windows {

// One box of the crafter window: an ingredient, or the crafted item last.
// Positions are relative to the window's corner.
struct CraftIngredient {
  std::string name;
  std::int32_t itemId = 0;
  std::int32_t needed = 0;
  std::int32_t held = 0;
  std::uint8_t hover = 0;
  std::int32_t boxX = 0;
  std::int32_t boxY = 0;
  std::uint8_t isResult = 0;
};

}  // namespace windows
