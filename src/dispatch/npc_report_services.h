#pragma once

// What the NPC report reaches besides the NPCs: the characters that NPCs
// strike, the own status values, the sound and the map's wait after the own
// character's death. Each is implemented where its owner lives.

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/own_values_service.h"

namespace dispatch {

// The character list, as NPC blows change it. Every operation does nothing
// for an id the list does not hold.
class StruckCharactersService {
 public:
  virtual ~StruckCharactersService() = default;
  // The character leaves the map when its countdown runs out.
  virtual void StartLeave(std::int32_t id) = 0;
  // The attenuation a sound at the character's cell is played with.
  virtual std::int32_t GetSoundVolume(std::int32_t id) const = 0;
  virtual void ShowDamage(std::int32_t id, std::int32_t damage, std::int32_t kind) = 0;
  virtual void ShowHealthBar(std::int32_t id, std::int32_t percent, std::int32_t steps) = 0;
};

struct NpcReportServices {
  core::ServicePtr<StruckCharactersService> characters{"dispatch::NpcReportServices::characters"};
  core::ServicePtr<ui::OwnValuesService> status{"dispatch::NpcReportServices::status"};
  // A first-family sound at an attenuation.
  core::Hook<void(std::int32_t sound, std::int32_t attenuation)> playEffect{
      "dispatch::NpcReportServices::playEffect"};
  // The map's wait after the own character's death, before the warp applies.
  core::Hook<void()> startLeaveWait{"dispatch::NpcReportServices::startLeaveWait"};
};

}  // namespace dispatch
