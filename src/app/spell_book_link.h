/*
 * Two small adapters for the spell book. SpellTabLink passes the calls that fill the book on
 * entering the game straight to the spell controller. OwnCasterLink answers the book's questions
 * about the own character and its targets. It asks ownId_ for the current id on every call instead
 * of storing it, so it always acts on whatever id that hook returns.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "dispatch/game_services.h"
#include "ui/spell_controller.h"
#include "world/npcs.h"
#include "world/players.h"

namespace app {

// The spell book as entering the game fills it.
class SpellTabLink final : public dispatch::SpellService {
 public:
  explicit SpellTabLink(ui::SpellController& spells) : spells_(spells) {}
  void ClearReceived() override { spells_.ClearReceived(); }
  void AddSpell(std::int32_t spellId, std::int32_t level) override {
    spells_.AddSpell(spellId, level);
  }
  void SetSpellList() override { spells_.SetSpellList(); }

 private:
  ui::SpellController& spells_;
};

// The own character and the targets of its chants, as the spell book asks
// after them.
class OwnCasterLink final : public ui::SpellCasterService {
 public:
  OwnCasterLink(world::Players& players, const world::Npcs* npcs,
                std::function<std::int32_t()> ownId)
      : players_(players), npcs_(npcs) {
    // ownId_ is assigned in the body because the Hook member is first built with its own name.
    ownId_ = std::move(ownId);
  }

  // Each query calls ownId_ again rather than caching the id.
  bool IsBusy() const override { return players_.IsBusyInPlace(ownId_()); }
  void SetHeadLabel(const std::string& text, std::int32_t colour, bool blinks,
                    std::int32_t steps) override {
    players_.SetHeadLabel(ownId_(), text, colour, blinks, steps);
  }
  void ClearHeadLabel() override { players_.ClearHeadLabel(ownId_()); }
  void StartCastingAnimation() override {
    // The id is read once so that the direction and the animation refer to the same player.
    const std::int32_t own = ownId_();
    players_.StartCastingAnimation(own, players_.GetDirection(own));
  }
  std::int32_t WeaponGraphic() const override { return players_.GetWeaponGraphic(ownId_()); }
  bool PlayerExists(std::int32_t id) const override { return players_.Exists(id); }
  // Without the NPC list, no NPC counts as alive.
  bool NpcAlive(std::int32_t index) const override { return npcs_ && npcs_->IsAlive(index); }

 private:
  world::Players& players_;
  const world::Npcs* npcs_;
  core::Hook<std::int32_t()> ownId_{"app::OwnCasterLink::ownId_"};
};

}  // namespace app
