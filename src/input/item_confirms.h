#pragma once

#include <cstdint>

#include "core/service_ptr.h"

namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}
namespace windows {
class InventoryController;
}

namespace input {

class PopupConfirms;

// What the item confirms reach. Any may be missing; nothing is then sent.
struct ItemConfirmServices {
  // The item a use asked about (`useItemId`) and the item the junk button's
  // question names.
  core::ServicePtr<const windows::InventoryController> inventory{
      "input::ItemConfirmServices::inventory"};
  // The amount box's item and target cell.
  core::ServicePtr<const ui::GamePopups> popups{"input::ItemConfirmServices::popups"};
  core::ServicePtr<protocol::PacketOperator> requests{"input::ItemConfirmServices::requests"};
};

// What confirming the inventory's popups sends: the item use that asks
// first, the title a certificate gives, the single item to destroy, and the
// amount of a stack to drop (on a cell of the ground, or where the character
// stands) or to destroy.
class ItemConfirms {
 public:
  explicit ItemConfirms(ItemConfirmServices services) : s_(services) {}

  // Registers the actions of the message box's purposes 15 and 26, the
  // input box's 12 and the amount box's 1 and 2.
  void Register(PopupConfirms& confirms) const;

 private:
  ItemConfirmServices s_;
};

}  // namespace input
