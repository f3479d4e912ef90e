#pragma once

// What the warp and door messages reach besides the map, the character, NPC
// and item lists, the chat and the sounds. Each is left out while it is
// empty.

#include <cstdint>
#include <functional>

namespace dispatch {

struct MapChangeServices {
  // Clears the open flags of the trade, chest, guild, crafter, shop and bank
  // windows without running their Close: a warp takes the player away from
  // them.
  std::function<void()> hideServiceWindows;
  // Cancels a spell being cast.
  std::function<void()> cancelCast;
  // Hides every boss bar.
  std::function<void()> hideBossBars;
  // In hundredths of a decibel: -200 per cell from the own character to the
  // cell.
  std::function<std::int32_t(std::int32_t, std::int32_t)> distanceAttenuation;
};

}  // namespace dispatch
