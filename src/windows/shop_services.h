#pragma once

#include <cstdint>
#include <string>

// What the shop and the crafter read of the inventory and of the own
// status values, each through its own narrow view.
namespace windows {

class ShopInventoryService {
 public:
  virtual ~ShopInventoryService() = default;
  // Whether one more piece of the item would find room.
  virtual bool CanFit(std::int32_t item) = 0;
  virtual std::int32_t GetAmount(std::int32_t item) const = 0;
};

class ShopPurseService {
 public:
  virtual ~ShopPurseService() = default;
  virtual std::int32_t Weight() const = 0;
  virtual std::int32_t MaxWeight() const = 0;
  virtual std::int32_t Gold() const = 0;
  // The carried and the maximum weight as the status tab writes them.
  virtual std::string WeightText() const = 0;
};

}  // namespace windows
