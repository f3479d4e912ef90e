#pragma once

#include <cstdint>
#include <functional>

#include "platform/geometry.h"

namespace input {

// The drags that bottom-panel pages start: an inventory item, and a spell
// out of the spell book. The inventory and the spell book fill these in; an
// empty one counts as no drag and does nothing.
struct PanelDrags {
  std::function<bool()> itemHeld;
  std::function<bool()> spellHeld;
  // A press on the map view while carried (x, y, otherButton): the drop on
  // the windows or the ground. The press does nothing else on the map.
  std::function<void(std::int32_t, std::int32_t, bool)> dropItem;
  std::function<void(std::int32_t, std::int32_t, bool)> dropSpell;
  // The button released while carried, at the stored pointer: the item onto
  // the windows' drop areas or the map, the spell onto the hotkey bar.
  std::function<void(platform::Point)> releaseItem;
  std::function<void(platform::Point)> releaseSpell;
  // The inventory page's own release, between the help page's and the spell
  // book's.
  std::function<void()> inventoryMouseUp;
  // The wheel over the inventory's item tooltip (true: up); true when the
  // tooltip took the notch.
  std::function<bool(bool)> inventoryTooltipWheel;
};

}  // namespace input
