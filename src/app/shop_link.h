/*
 * Presents the inventory and the status panel through the shop's inventory and purse interfaces.
 * Each call is forwarded, and when the pointer is null a fixed answer comes back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "ui/status_controller.h"
#include "windows/inventory_controller.h"
#include "windows/shop_services.h"

namespace app {

// The inventory and the own status values as the shop and the crafter read
// them.
class ShopLink final : public windows::ShopInventoryService, public windows::ShopPurseService {
 public:
  ShopLink(windows::InventoryController* inventory, const ui::StatusController* status)
      : inventory_(inventory), status_(status) {}

  // With no inventory, every item counts as fitting and every amount is 0.
  bool CanFit(std::int32_t item) override { return !inventory_ || inventory_->CanFit(item); }
  std::int32_t GetAmount(std::int32_t item) const override {
    return inventory_ ? inventory_->GetAmount(item) : 0;
  }
  // With no status, weight, maximum weight and gold all read 0, and the weight text is empty.
  std::int32_t Weight() const override { return status_ ? status_->Weight() : 0; }
  std::int32_t MaxWeight() const override { return status_ ? status_->MaxWeight() : 0; }
  std::int32_t Gold() const override { return status_ ? status_->Gold() : 0; }
  std::string WeightText() const override { return status_ ? status_->GetWeightText() : ""; }

 private:
  windows::InventoryController* inventory_;
  const ui::StatusController* status_;
};

}  // namespace app
