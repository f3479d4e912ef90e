#pragma once

// What blows on NPCs, the status events, the boss bars and the sound cues
// reach besides the lists the dispatcher already holds: the own status
// values (StatusController), the boss bars, and the world lists these messages change. Each is
// implemented where its owner lives; a missing one leaves out its step.

#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/own_values_service.h"

namespace world {
class SkillValues;
}

namespace dispatch {

// The health bars of the boss NPCs at the top of the view.
class BossBarsService {
 public:
  virtual ~BossBarsService() = default;
  // Percent held within 0 to 100; a dying boss's bar shows 0 and blinks.
  virtual void SetHealth(std::int32_t index, std::int32_t recordId, std::int32_t percent,
                         bool dying) = 0;
};

// The NPCs as blows on them change them; an index not listed changes nothing.
class FoughtNpcsService {
 public:
  virtual ~FoughtNpcsService() = default;
  virtual void ShowDamage(std::int32_t index, std::int32_t damage, std::int32_t style) = 0;
  virtual void ShowHealthBar(std::int32_t index, std::int32_t percent, std::int32_t steps) = 0;
  // A killer id above 0 marks the NPC as killed by a character.
  virtual void Kill(std::int32_t index, std::int32_t killer) = 0;
  // A 0-based effect of the effect tables.
  virtual void StartSpellEffect(std::int32_t index, std::int32_t effect) = 0;
};

// The items a kill drops on the map.
class DroppedItemsService {
 public:
  virtual ~DroppedItemsService() = default;
  // Marked as the owner's for the countdown; a uid already listed is not added.
  virtual void AddDropped(std::int32_t uid, std::int32_t itemId, std::int32_t x, std::int32_t y,
                          std::int32_t amount, std::int32_t owner, std::int32_t countdown) = 0;
  virtual void SortForDrawing() = 0;
};

struct FightServices {
  core::ServicePtr<ui::OwnValuesService> status{"dispatch::FightServices::status"};
  core::ServicePtr<BossBarsService> bossBars{"dispatch::FightServices::bossBars"};
  core::ServicePtr<FoughtNpcsService> npcs{"dispatch::FightServices::npcs"};
  core::ServicePtr<DroppedItemsService> mapItems{"dispatch::FightServices::mapItems"};
  core::ServicePtr<const world::SkillValues> skills{"dispatch::FightServices::skills"};
  // The kind a map cell is marked with: trap, warp, jump cell and the like.
  core::Hook<std::int32_t(std::int32_t x, std::int32_t y)> specAt{
      "dispatch::FightServices::specAt"};
  // An item's name by id.
  core::Hook<std::string(std::int32_t)> itemName{"dispatch::FightServices::itemName"};
  // A system chat line that marks no tab (icon, colour, text).
  core::Hook<void(std::int32_t, std::int32_t, const std::string&)> addQuietSystemLine{
      "dispatch::FightServices::addQuietSystemLine"};
  // The level-up effect on a character, once it stands idle.
  core::Hook<void(std::int32_t id)> startLevelUpEffect{
      "dispatch::FightServices::startLevelUpEffect"};
  // A third-family sound at full volume.
  core::Hook<void(std::int32_t sound)> playEffect3Full{"dispatch::FightServices::playEffect3Full"};
};

}  // namespace dispatch
