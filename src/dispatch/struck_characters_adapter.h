/*
 * Adapts world::Players to StruckCharactersService, passing each call unchanged to the Players
 * method of the same name. It keeps only a reference, so the Players object must outlive the
 * adapter.
 */
#pragma once

#include "dispatch/npc_report_services.h"
#include "world/players.h"

namespace dispatch {

// The character list as NPC blows change it.
class StruckCharactersAdapter final : public StruckCharactersService {
 public:
  explicit StruckCharactersAdapter(world::Players& players) : players_(players) {}

  void StartLeave(std::int32_t id) override { players_.StartLeave(id); }
  std::int32_t GetSoundVolume(std::int32_t id) const override {
    return players_.GetSoundVolume(id);
  }
  void ShowDamage(std::int32_t id, std::int32_t damage, std::int32_t kind) override {
    players_.ShowDamage(id, damage, kind);
  }
  void ShowHealthBar(std::int32_t id, std::int32_t percent, std::int32_t steps) override {
    players_.ShowHealthBar(id, percent, steps);
  }

 private:
  world::Players& players_;
};

}  // namespace dispatch
