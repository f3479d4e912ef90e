#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "windows/window_orders.h"

namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}
namespace windows {
class GameWindowSet;
class InventoryController;
}  // namespace windows
namespace world {
class ItemValues;
class MapController;
class MapItems;
}  // namespace world

namespace input {

// What a drop reaches. Any may be missing; what it serves is then left out.
struct ItemDropServices {
  core::ServicePtr<windows::InventoryController> inventory{"input::ItemDropServices::inventory"};
  core::ServicePtr<const windows::GameWindowSet> windows{"input::ItemDropServices::windows"};
  core::ServicePtr<const world::ItemValues> items{"input::ItemDropServices::items"};
  core::ServicePtr<const world::MapController> map{"input::ItemDropServices::map"};
  core::ServicePtr<const world::MapItems> mapItems{"input::ItemDropServices::mapItems"};
  core::ServicePtr<protocol::PacketOperator> requests{"input::ItemDropServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"input::ItemDropServices::popups"};
  core::Hook<void(std::int32_t kind, const std::string& text)> setStatus{
      "input::ItemDropServices::setStatus"};
  // A line of the system chat tab: icon, colour, text.
  core::Hook<void(std::int32_t, std::int32_t, const std::string&)> addSystemLine{
      "input::ItemDropServices::addSystemLine"};
  core::Hook<std::string(std::int32_t)> text{"input::ItemDropServices::text"};
  core::Hook<std::string(std::int32_t, bool)> pairedText{"input::ItemDropServices::pairedText"};
  // Typing off after a notice.
  core::Hook<void()> disableInput{"input::ItemDropServices::disableInput"};
  // The loaded map is the one the own record forbids drops on.
  core::Hook<bool()> onRestrictedMap{"input::ItemDropServices::onRestrictedMap"};
};

// A held inventory item let go over the game screen: the open windows that
// take items, in their order, and otherwise the ground under the pointer.
class ItemDrops {
 public:
  // The windows that take a dropped item, in the order they are asked.
  static constexpr std::array<windows::Row, 6> kDropOrder = {windows::kTrade,     windows::kHotkeys,
                                                             windows::kPaperdoll, windows::kBank,
                                                             windows::kLocker,    windows::kChest};
  static constexpr std::int32_t kSpecialUndroppable = 4;

  explicit ItemDrops(ItemDropServices services) : s_(std::move(services)) {}

  // A press on the map view while an inventory item is held. A paperdoll
  // item or another button than the left drops nothing. True when the press
  // was a drop attempt (it then neither walks nor acts on the map).
  bool DropItem(std::int32_t x, std::int32_t y, bool otherButton);
  // Each open window of the drop order takes the item; false when none is
  // open.
  bool DropOnWindows(std::int32_t item, std::int32_t x, std::int32_t y);
  // The ground at the cell under the pointer.
  void DropOnGround(std::int32_t item);

 private:
  void Status(std::int32_t kind, const std::string& text) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  void Notice(const std::string& caption, const std::string& text) const;

  ItemDropServices s_;
};

}  // namespace input
