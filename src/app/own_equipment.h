#pragma once

#include "core/service_ptr.h"
#include "ui/own_action_services.h"
#include "windows/inventory_controller.h"
#include "windows/paperdoll_controller.h"

namespace app {

// The keys the inventory holds and the items the paperdoll shows on the own
// character, slot by slot: a ranged weapon asks for its ammunition.
class OwnEquipment final : public ui::OwnEquipmentService {
 public:
  explicit OwnEquipment(const windows::InventoryController& inventory) : inventory_(inventory) {}
  // The paperdoll is made with the item screen, after the own actions are
  // connected and long before an attack.
  void SetPaperdoll(const windows::PaperdollController* paperdoll) { paperdoll_ = paperdoll; }
  bool HasKey(std::int32_t key) const override { return inventory_.HasKey(key); }
  std::int32_t EquippedItem(std::int32_t slot) const override {
    return paperdoll_->OwnEquipment(slot);
  }

 private:
  const windows::InventoryController& inventory_;
  core::ServicePtr<const windows::PaperdollController> paperdoll_{"app::OwnEquipment::paperdoll_"};
};

}  // namespace app
