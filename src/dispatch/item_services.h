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

#include "core/hook.h"
#include "core/service_ptr.h"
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
  core::ServicePtr<const world::ItemValues> items{"dispatch::ItemMessageServices::items"};
  core::ServicePtr<const world::ClassValues> classes{"dispatch::ItemMessageServices::classes"};
  core::ServicePtr<world::MapItems> mapItems{"dispatch::ItemMessageServices::mapItems"};
  core::ServicePtr<ui::OwnValuesService> own{"dispatch::ItemMessageServices::own"};
  core::ServicePtr<windows::PaperdollController> paperdoll{
      "dispatch::ItemMessageServices::paperdoll"};
  core::Hook<void()> closeHotkeys{"dispatch::ItemMessageServices::closeHotkeys"};
  // A spell learned: placed in the spell book, which and the skills tab are
  // drawn again.
  core::Hook<void(std::int32_t spellId, std::int32_t level)> placeSpell{
      "dispatch::ItemMessageServices::placeSpell"};
  core::Hook<void(std::int32_t strength)> setDrunk{"dispatch::ItemMessageServices::setDrunk"};
  core::Hook<void(std::int32_t id)> startLevelUpEffect{
      "dispatch::ItemMessageServices::startLevelUpEffect"};
  // The fourth family of sound effects.
  core::Hook<void(std::int32_t effect)> playEffect4{"dispatch::ItemMessageServices::playEffect4"};
  // The map's pending warp request, its redraw countdown, whether a map is
  // being transferred, and applying the request; the walk along a path.
  core::Hook<void(std::string request)> storeWarpRequest{
      "dispatch::ItemMessageServices::storeWarpRequest"};
  core::Hook<void()> startRedrawCountdown{"dispatch::ItemMessageServices::startRedrawCountdown"};
  core::Hook<bool()> mapBusy{"dispatch::ItemMessageServices::mapBusy"};
  core::Hook<void()> applyWarpRequest{"dispatch::ItemMessageServices::applyWarpRequest"};
  core::Hook<void()> cancelPath{"dispatch::ItemMessageServices::cancelPath"};
};

}  // namespace dispatch
