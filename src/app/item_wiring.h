#pragma once

#include <memory>

#include "app/item_screen.h"
#include "dispatch/dispatch_services.h"
#include "windows/inventory_controller.h"

namespace app {

class CoreParts;
struct Slices;

// The items: the inventory tab, and the item screen that puts together its
// input and drawing, the use rules, the paperdoll, the drops, the carried
// item's landing on the view and the windows, and the item messages' reach.
class ItemWiring {
 public:
  ItemWiring(CoreParts& core, const Slices& slices) : core_(core), slices_(slices) {}

  // The inventory tab, which entering the game fills.
  void CreateInventory(dispatch::DispatchServices& services);
  void Create(dispatch::DispatchServices& services);
  // The carried item's drops on the view and the windows, and what the
  // inventory's popups' confirms send.
  void ConnectDrags();
  void AttachDrawing();

  windows::InventoryController& Inventory() { return *inventory_; }
  ItemScreen& Screen() { return *itemScreen_; }

 private:
  CoreParts& core_;
  const Slices& slices_;
  windows::InventoryController* inventory_ = nullptr;  // owned by the interface
  std::unique_ptr<ItemScreen> itemScreen_;
};

}  // namespace app
