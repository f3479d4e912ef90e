#pragma once

// What the item and equipment messages reach besides the inventory, the map
// items and the characters: the own status values, the paperdoll window,
// and the few operations of the hotkey bar, the spell book, the chat and the
// map that these messages start. Each is implemented where its owner lives;
// a missing one leaves out what it would do.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/own_values_service.h"

namespace windows {
class PaperdollController;
}
namespace world {
class ClassValues;
class ItemValues;
class MapItems;
}  // namespace world

namespace dispatch {

struct ItemMessageServices {
  const world::ItemValues* items = nullptr;
  const world::ClassValues* classes = nullptr;
  world::MapItems* mapItems = nullptr;
  ui::OwnValuesService* own = nullptr;
  windows::PaperdollController* paperdoll = nullptr;
  std::function<void()> closeHotkeys;
  // A spell learned: placed in the spell book, which and the skills tab are
  // drawn again.
  std::function<void(std::int32_t spellId, std::int32_t level)> placeSpell;
  std::function<void(std::int32_t strength)> setDrunk;
  std::function<void(std::int32_t id)> startLevelUpEffect;
  // The fourth family of sound effects.
  std::function<void(std::int32_t effect)> playEffect4;
  // The map's pending warp request, its redraw countdown, whether a map is
  // being transferred, and applying the request; the walk along a path.
  std::function<void(std::string request)> storeWarpRequest;
  std::function<void()> startRedrawCountdown;
  std::function<bool()> mapBusy;
  std::function<void()> applyWarpRequest;
  std::function<void()> cancelPath;
};

}  // namespace dispatch
