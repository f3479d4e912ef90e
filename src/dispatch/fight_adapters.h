/*
 * Adapters that hand the fight messages' NPC and dropped-item calls to the world's NPC list and
 * map items. Each call is passed on unchanged under the same name. Each adapter holds a reference,
 * so the wrapped list must outlive the adapter.
 */
#pragma once

#include "dispatch/fight_services.h"
#include "world/map_items.h"
#include "world/npcs.h"

namespace dispatch {

// The NPC list as blows on NPCs change it.
class FoughtNpcsAdapter final : public FoughtNpcsService {
 public:
  explicit FoughtNpcsAdapter(world::Npcs& npcs) : npcs_(npcs) {}
  void ShowDamage(std::int32_t index, std::int32_t damage, std::int32_t style) override {
    npcs_.ShowDamage(index, damage, style);
  }
  void ShowHealthBar(std::int32_t index, std::int32_t percent, std::int32_t steps) override {
    npcs_.ShowHealthBar(index, percent, steps);
  }
  void Kill(std::int32_t index, std::int32_t killer) override { npcs_.Kill(index, killer); }
  void StartSpellEffect(std::int32_t index, std::int32_t effect) override {
    npcs_.StartSpellEffect(index, effect);
  }

 private:
  // Borrowed, not owned; the adapter keeps no other state.
  world::Npcs& npcs_;
};

// The map items as kills drop them.
class DroppedItemsAdapter final : public DroppedItemsService {
 public:
  explicit DroppedItemsAdapter(world::MapItems& items) : items_(items) {}
  void AddDropped(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                  std::int32_t amount, std::int32_t owner, std::int32_t countdown) override {
    items_.AddDropped(uid, itemId, x, y, amount, owner, countdown);
  }
  // Kept apart from AddDropped, so a caller adding several items decides when the one sort runs.
  void SortForDrawing() override { items_.SortForDrawing(); }

 private:
  world::MapItems& items_;
};

}  // namespace dispatch
