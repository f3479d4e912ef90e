/*
 * Lets the message handlers drive the world's NPC list through NpcsService. Every override
 * forwards its arguments unchanged to the same-named method of the referenced list and adds no
 * checks of its own.
 */
#pragma once

#include "dispatch/game_services.h"
#include "world/npcs.h"

namespace dispatch {

// The NPC list as the message handlers reach it.
class NpcsAdapter final : public NpcsService {
 public:
  // Keeps a reference, so the list must outlive the adapter.
  explicit NpcsAdapter(world::Npcs& npcs) : npcs_(npcs) {}

  void Clear() override { npcs_.Clear(); }
  void AddOrUpdate(std::int32_t index, std::int32_t recordId, std::int32_t graphic,
                   const std::string& name, std::int32_t x, std::int32_t y,
                   std::int32_t direction) override {
    npcs_.AddOrUpdate(index, recordId, graphic, name, x, y, direction);
  }
  bool IsAlive(std::int32_t index) const override { return npcs_.IsAlive(index); }
  void StartWalk(std::int32_t index, std::int32_t x, std::int32_t y,
                 std::int32_t direction) override {
    npcs_.StartWalk(index, x, y, direction);
  }
  void StartAttack(std::int32_t index, std::int32_t direction) override {
    npcs_.StartAttack(index, direction);
  }
  std::int32_t GetIdByIndex(std::int32_t index) const override { return npcs_.GetIdByIndex(index); }
  void ShowBalloon(std::int32_t index, const std::string& text) override {
    npcs_.ShowBalloon(index, text);
  }
  void KillByRecordId(std::int32_t recordId) override { npcs_.KillByRecordId(recordId); }

 private:
  // Not owned; fixed for the adapter's life.
  world::Npcs& npcs_;
};

}  // namespace dispatch
