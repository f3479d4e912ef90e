#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "windows/inventory_controller.h"

namespace core {
class SfxControllerService;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}
namespace world {
class ClassValues;
class ItemValues;
}  // namespace world

namespace windows {

// The own character's values that the use rules weigh, read at the moment
// of the use.
struct OwnCharacter {
  std::int32_t hp = 0;
  std::int32_t maxHp = 0;
  std::int32_t tp = 0;
  std::int32_t maxTp = 0;
  std::int32_t level = 0;
  std::int32_t classId = 0;
  // By the status tab's rows 1 to 6.
  std::array<std::int32_t, 6> baseStats{};
  std::int32_t gender = 0;
  std::int32_t skin = 0;
  std::int32_t hairStyle = 0;
  bool spellEffectRunning = false;
};

// What the use rules reach. Any may be missing; what it serves is then left
// out.
struct ItemUseServices {
  core::ServicePtr<const world::ItemValues> items{"windows::ItemUseServices::items"};
  core::ServicePtr<const world::ClassValues> classes{"windows::ItemUseServices::classes"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::ItemUseServices::sfx"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::ItemUseServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"windows::ItemUseServices::popups"};
  core::Hook<OwnCharacter()> own{"windows::ItemUseServices::own"};
  // The item the own character wears in a paperdoll slot (1 to 15); 0 none.
  core::Hook<std::int32_t(std::int32_t slot)> equipped{"windows::ItemUseServices::equipped"};
  core::Hook<void(std::int32_t kind, const std::string& text)> setStatus{
      "windows::ItemUseServices::setStatus"};
  core::Hook<void()> holdStatusLine{"windows::ItemUseServices::holdStatusLine"};
  core::Hook<std::string(std::int32_t)> text{"windows::ItemUseServices::text"};
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::ItemUseServices::pairedText"};
  // The use notification of an item: 0 used, 1 not held, 2 no need.
  core::Hook<void(std::int32_t id, std::int32_t mode)> notify{"windows::ItemUseServices::notify"};
  // The spell book holds a skill.
  core::Hook<bool(std::int32_t skillId)> hasSpell{"windows::ItemUseServices::hasSpell"};
  // The loaded map bans teleport items, or holds the own character's
  // actions (a warp under way, the server's hold, the wait after its death).
  core::Hook<bool()> teleportBlocked{"windows::ItemUseServices::teleportBlocked"};
  // The visual document window for a document number.
  core::Hook<void(std::int32_t document)> openDocument{"windows::ItemUseServices::openDocument"};
  core::Hook<void(std::int32_t emote)> emote{"windows::ItemUseServices::emote"};
  // The text boxes lose the focus while the message box asks.
  core::Hook<void()> clearEditFocus{"windows::ItemUseServices::clearEditFocus"};
};

// Using an item from the inventory tab or the hotkey bar: the rules of its
// type are weighed here before the server is asked.
class ItemUse final : public ItemUser {
 public:
  static constexpr std::int32_t kMessageUseItem = 15;
  static constexpr std::int32_t kInputTitle = 12;

  ItemUse(InventoryController& inventory, ItemUseServices services)
      : inventory_(inventory), s_(std::move(services)) {}

  void UseItem(std::int32_t id, std::int32_t kind) override;

  // The requirement text of the stat requirements: "12 STR 3 AGI ".
  static std::string RequirementText(const std::array<std::uint16_t, 6>& requirements);

 private:
  void UseConsumable(std::int32_t id, std::int32_t type, std::int32_t kind);
  void Equip(std::int32_t id, std::int32_t type);
  // Ends the use: the held item goes back, and the sound (none below 0).
  void End(std::int32_t sound);
  void EndWithUseSound(std::int32_t id);
  void NoNeed(std::int32_t id, std::int32_t kind);
  void Refuse(std::int32_t kind, const std::string& text, std::int32_t sound);
  void SendUse(std::int32_t id);
  void SendEquip(std::int32_t id, std::int32_t subSlot);
  void Sound(std::int32_t effect) const;
  void Status(std::int32_t kind, const std::string& text) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  void Notify(std::int32_t id, std::int32_t mode) const {
    if (s_.notify) s_.notify(id, mode);
  }
  std::int32_t Equipped(std::int32_t slot) const { return s_.equipped ? s_.equipped(slot) : 0; }

  InventoryController& inventory_;
  ItemUseServices s_;
};

}  // namespace windows
