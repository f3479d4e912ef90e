/*
 * Adapts the character list to the barber window's preview service. AddPreview makes the template
 * character and copies onto it the own character's gender, skin, hair style, hair colour and four
 * equipment graphics. Each later change of hair or direction goes to the template and then resets
 * its sprite state so it is drawn anew. The own character is looked up through the ownId hook at
 * every call rather than held, and the Own* getters read that character directly. RemovePreview
 * drops the template.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/hook.h"
#include "windows/barber_services.h"
#include "world/players.h"

namespace app {

// The barber's preview character in the characters list: the own looks
// copied onto the template character, hat left off, and the chosen hair.
class BarberPreviewLink final : public windows::BarberPreviewService {
 public:
  BarberPreviewLink(world::Players& players, std::function<std::int32_t()> ownId)
      : players_(players) {
    ownId_ = std::move(ownId);
  }

  void AddPreview() override {
    // The id is read once, so every copy below comes from the same character even if the hook
    // would answer differently later.
    const std::int32_t own = ownId_();
    constexpr std::int32_t preview = world::Players::kTemplateId;
    players_.AddTemplate(0, 0);
    players_.SetGender(preview, players_.GetGender(own));
    players_.SetSkin(preview, players_.GetSkin(own));
    players_.SetHairStyle(preview, players_.GetHairStyle(own));
    players_.SetHairColour(preview, players_.GetHairColour(own));
    players_.SetArmourGraphic(preview, players_.GetArmourGraphic(own));
    players_.SetWeaponGraphic(preview, players_.GetWeaponGraphic(own));
    players_.SetShieldGraphic(preview, players_.GetShieldGraphic(own));
    players_.SetBootsGraphic(preview, players_.GetBootsGraphic(own));
    // Reset only after every look is set, so the sprite is rebuilt from all of them at once.
    players_.ResetSpriteState(preview);
  }
  void RemovePreview() override { players_.RemoveTemplate(); }
  void SetPreviewHairStyle(std::int32_t style) override {
    players_.SetTemplateHairStyle(style);
    // Each change to the template is followed by the same reset; without it the old sprite state
    // would still be drawn.
    players_.ResetSpriteState(world::Players::kTemplateId);
  }
  void SetPreviewHairColour(std::int32_t colour) override {
    players_.SetTemplateHairColour(colour);
    players_.ResetSpriteState(world::Players::kTemplateId);
  }
  void SetPreviewDirection(std::int32_t direction) override {
    players_.SetDirection(world::Players::kTemplateId, direction);
    players_.ResetSpriteState(world::Players::kTemplateId);
  }
  std::int32_t OwnGender() const override { return players_.GetGender(ownId_()); }
  std::int32_t OwnSkin() const override { return players_.GetSkin(ownId_()); }
  std::int32_t OwnHairStyle() const override { return players_.GetHairStyle(ownId_()); }
  std::int32_t OwnHairColour() const override { return players_.GetHairColour(ownId_()); }

 private:
  world::Players& players_;
  core::Hook<std::int32_t()> ownId_{"app::BarberPreviewLink::ownId_"};
};

}  // namespace app
