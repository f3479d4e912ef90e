#pragma once

// What the item and equipment messages reach besides the inventory, the map
// items and the characters: the own status values, the paperdoll window,
// and the few operations of the hotkey bar, the spell book, the chat and the
// map that these messages start. Each is implemented where its owner lives;
// a missing one leaves out what it would do.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace windows {
class PaperdollController;
}
namespace world {
class ClassValues;
class ItemValues;
class MapItems;
}  // namespace world

namespace dispatch {

// The own character's status values as the item and equipment messages
// write them.
class OwnValuesService {
 public:
  virtual ~OwnValuesService() = default;
  virtual std::int32_t HP() const = 0;
  virtual std::int32_t TP() const = 0;
  virtual std::int32_t Experience() const = 0;
  // showBar: the game bars show the change.
  virtual void SetHP(std::int32_t hp, bool showBar) = 0;
  virtual void SetTP(std::int32_t tp, bool showBar) = 0;
  virtual void SetMaxHP(std::int32_t value) = 0;
  virtual void SetMaxTP(std::int32_t value) = 0;
  virtual void SetMaxSP(std::int32_t value) = 0;
  virtual void SetExperience(std::int32_t value) = 0;
  virtual void SetLevel(std::int32_t level) = 0;
  virtual void SetPoints(std::int32_t statPoints, std::int32_t skillPoints) = 0;
  // The base statistics by the status tab's rows 1 to 6, the derived values
  // 1 to 5.
  virtual void SetStatistics(const std::array<std::int32_t, 6>& base,
                             const std::array<std::int32_t, 5>& derived) = 0;
  virtual void SetClassId(std::int32_t classId) = 0;
  virtual void SetCarriedWeight(std::int32_t weight) = 0;
  virtual void SetMaxWeight(std::int32_t weight) = 0;
  virtual void SetGold(std::int32_t amount) = 0;
  virtual std::int32_t GetHPPercent() const = 0;
  virtual std::int32_t GetTPPercent() const = 0;
  // The status tab is drawn again.
  virtual void Invalidate() = 0;
};

struct ItemMessageServices {
  const world::ItemValues* items = nullptr;
  const world::ClassValues* classes = nullptr;
  world::MapItems* mapItems = nullptr;
  OwnValuesService* own = nullptr;
  windows::PaperdollController* paperdoll = nullptr;
  std::function<void()> closeHotkeys;
  // A character's looks from the appearance record at the start of the
  // fields.
  std::function<void(std::string_view fields)> readAppearance;
  // A spell learned: placed in the spell book, which and the skills tab are
  // drawn again.
  std::function<void(std::int32_t spellId, std::int32_t level)> placeSpell;
  std::function<void(std::int32_t strength)> setDrunk;
  std::function<void(std::int32_t id)> startLevelUpEffect;
  // The fourth family of sound effects.
  std::function<void(std::int32_t effect)> playEffect4;
  // The map's pending warp request, its redraw countdown, whether a map is
  // being transferred, and applying the request; the walk along a path.
  std::function<void(std::string request)> storeWarpRequest;
  std::function<void()> startRedrawCountdown;
  std::function<bool()> mapBusy;
  std::function<void()> applyWarpRequest;
  std::function<void()> cancelPath;
};

}  // namespace dispatch
