#pragma once

// What the warp and door messages reach besides the map, the character, NPC
// and item lists, the chat and the sounds. Each is left out while it is
// empty.

#include <cstdint>
#include <functional>

#include "core/hook.h"

namespace dispatch {

struct MapChangeServices {
  // Clears the open flags of the trade, chest, guild, crafter, shop and bank
  // windows without running their Close: a warp takes the player away from
  // them.
  core::Hook<void()> hideServiceWindows{"dispatch::MapChangeServices::hideServiceWindows"};
  // Cancels a spell being cast.
  core::Hook<void()> cancelCast{"dispatch::MapChangeServices::cancelCast"};
  // Hides every boss bar.
  core::Hook<void()> hideBossBars{"dispatch::MapChangeServices::hideBossBars"};
  // In hundredths of a decibel: -200 per cell from the own character to the
  // cell.
  core::Hook<std::int32_t(std::int32_t, std::int32_t)> distanceAttenuation{
      "dispatch::MapChangeServices::distanceAttenuation"};
};

}  // namespace dispatch
