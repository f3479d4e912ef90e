#pragma once

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "platform/geometry.h"

namespace input {

// The drags that bottom-panel pages start: an inventory item, and a spell
// out of the spell book. The inventory and the spell book fill these in; an
// empty one counts as no drag and does nothing.
struct PanelDrags {
  core::Hook<bool()> itemHeld{"input::PanelDrags::itemHeld"};
  core::Hook<bool()> spellHeld{"input::PanelDrags::spellHeld"};
  // A press on the map view while carried (x, y, otherButton): the drop on
  // the windows or the ground. The press does nothing else on the map.
  core::Hook<void(std::int32_t, std::int32_t, bool)> dropItem{"input::PanelDrags::dropItem"};
  core::Hook<void(std::int32_t, std::int32_t, bool)> dropSpell{"input::PanelDrags::dropSpell"};
  // The button released while carried, at the stored pointer: the item onto
  // the windows' drop areas or the map, the spell onto the hotkey bar.
  core::Hook<void(platform::Point)> releaseItem{"input::PanelDrags::releaseItem"};
  core::Hook<void(platform::Point)> releaseSpell{"input::PanelDrags::releaseSpell"};
  // The inventory page's own release, between the help page's and the spell
  // book's.
  core::Hook<void()> inventoryMouseUp{"input::PanelDrags::inventoryMouseUp"};
  // The wheel over the inventory's item tooltip (true: up); true when the
  // tooltip took the notch.
  core::Hook<bool(bool)> inventoryTooltipWheel{"input::PanelDrags::inventoryTooltipWheel"};
};

}  // namespace input
