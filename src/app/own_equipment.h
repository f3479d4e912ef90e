#pragma once

#include "ui/own_action_services.h"
#include "windows/inventory_controller.h"

namespace app {

// The keys the inventory holds. There is no paperdoll yet: every slot reads
// empty, so no ranged weapon asks for its ammunition.
class OwnEquipment final : public ui::OwnEquipmentService {
 public:
  explicit OwnEquipment(const windows::InventoryController& inventory) : inventory_(inventory) {}
  bool HasKey(std::int32_t key) const override { return inventory_.HasKey(key); }
  std::int32_t EquippedItem(std::int32_t) const override { return 0; }

 private:
  const windows::InventoryController& inventory_;
};

}  // namespace app
