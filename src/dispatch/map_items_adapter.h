#pragma once

#include "dispatch/game_services.h"
#include "world/map_items.h"

namespace dispatch {

// The map items as the entering and nearby-list replies fill them.
class MapItemsAdapter final : public MapItemsService {
 public:
  explicit MapItemsAdapter(world::MapItems& items) : items_(items) {}

  void Clear() override { items_.Clear(); }
  void ClearItems() override { items_.ClearItems(); }
  void AddFromPacket(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                     std::int32_t amount) override {
    items_.AddFromPacket(uid, itemId, x, y, amount);
  }
  void SortForDrawing() override { items_.SortForDrawing(); }

 private:
  world::MapItems& items_;
};

}  // namespace dispatch
