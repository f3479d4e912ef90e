#pragma once

// What blows on NPCs, the status events, the boss bars and the sound cues
// reach besides the lists the dispatcher already holds: the own status
// values (StatusController), the boss bars, and the world lists these messages change. Each is
// implemented where its owner lives; a missing one leaves out its step.

#include <cstdint>
#include <functional>
#include <string>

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
  ui::OwnValuesService* status = nullptr;
  BossBarsService* bossBars = nullptr;
  FoughtNpcsService* npcs = nullptr;
  DroppedItemsService* mapItems = nullptr;
  const world::SkillValues* skills = nullptr;
  // The spec value of a map cell (its kind: trap, warp, jump cell and the like).
  std::function<std::int32_t(std::int32_t x, std::int32_t y)> specAt;
  // An item's name by id.
  std::function<std::string(std::int32_t)> itemName;
  // A system chat line that marks no tab (icon, colour, text).
  std::function<void(std::int32_t, std::int32_t, const std::string&)> addQuietSystemLine;
  // The level-up effect on a character, once it stands idle.
  std::function<void(std::int32_t id)> startLevelUpEffect;
  // A third-family sound at full volume.
  std::function<void(std::int32_t sound)> playEffect3Full;
};

}  // namespace dispatch
