#pragma once

// The inventory and the own status values as the shop and the crafter read
// them, set by the test.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "windows/shop_services.h"

namespace windows::fixtures {

class FakeShopInventory final : public ShopInventoryService, public ShopPurseService {
 public:
  bool CanFit(std::int32_t item) override { return !full.contains(item); }
  std::int32_t GetAmount(std::int32_t item) const override {
    const auto found = held.find(item);
    return found == held.end() ? 0 : found->second;
  }
  std::int32_t Weight() const override { return weight; }
  std::int32_t MaxWeight() const override { return maxWeight; }
  std::int32_t Gold() const override { return gold; }
  std::string WeightText() const override { return "W" + std::to_string(weight); }

  std::map<std::int32_t, std::int32_t> held;
  std::set<std::int32_t> full;
  std::int32_t weight = 10;
  std::int32_t maxWeight = 50;
  std::int32_t gold = 1000;
};

}  // namespace windows::fixtures
