#pragma once

// What the stat and skill messages reach besides the message box, the text
// boxes and the sounds: the own values they set, the spell book and skills
// tab, the gold in the inventory and the skill master's window. Each is
// implemented where its owner lives; a missing one leaves out what it would
// do.

#include <cstdint>
#include <functional>

#include "core/hook.h"
#include "core/service_ptr.h"

namespace windows {
class LearnController;
}

namespace dispatch {

// The own character's values as these messages write them.
class StatSkillValuesService {
 public:
  virtual ~StatSkillValuesService() = default;
  // showBar: the game bars show the change.
  virtual void SetHP(std::int32_t hp, bool showBar) = 0;
  virtual void SetTP(std::int32_t tp, bool showBar) = 0;
  virtual void SetMaxHP(std::int32_t value) = 0;
  virtual void SetMaxTP(std::int32_t value) = 0;
  virtual void SetMaxSP(std::int32_t value) = 0;
  virtual void SetClassId(std::int32_t id) = 0;
  virtual void SetStatPoints(std::int32_t points) = 0;
  virtual void SetSkillPoints(std::int32_t points) = 0;
  // A base statistic by the status tab's row 1 to 6.
  virtual void SetBaseStatOfRow(std::int32_t row, std::int32_t value) = 0;
  // A derived value 1 to 5.
  virtual void SetDerived(std::int32_t n, std::int32_t value) = 0;
  virtual void SetMaxWeight(std::int32_t value) = 0;
  virtual void SetGold(std::int32_t amount) = 0;
  // The status tab is drawn again.
  virtual void Invalidate() = 0;
};

// The spell book and the skills tab. Ids that a tab does not hold are
// ignored by it.
class KnownSkillsService {
 public:
  virtual ~KnownSkillsService() = default;
  // Into the book's first free cell, unless it is there already.
  virtual void PlaceSpell(std::int32_t id, std::int32_t level) = 0;
  virtual void Remove(std::int32_t id) = 0;
  virtual void SetLevel(std::int32_t id, std::int32_t level) = 0;
  // Both emptied: the server sends them again.
  virtual void Reset() = 0;
  // Both drawn again.
  virtual void InvalidateTabs() = 0;
};

struct StatSkillServices {
  core::ServicePtr<StatSkillValuesService> own{"dispatch::StatSkillServices::own"};
  core::ServicePtr<KnownSkillsService> known{"dispatch::StatSkillServices::known"};
  core::ServicePtr<windows::LearnController> learn{"dispatch::StatSkillServices::learn"};
  // The gold, item 1, in the inventory, which is then drawn again.
  core::Hook<void(std::int32_t amount)> setInventoryGold{
      "dispatch::StatSkillServices::setInventoryGold"};
  // The fourth family of sound effects.
  core::Hook<void(std::int32_t effect)> playEffect4{"dispatch::StatSkillServices::playEffect4"};
};

}  // namespace dispatch
