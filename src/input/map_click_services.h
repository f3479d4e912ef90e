#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/bottom_panel_renderer.h"

namespace core {
class AnimationController;
class SfxControllerService;
}  // namespace core
namespace protocol {
class PacketOperator;
}
namespace ui {
class Edits;
class GameController;
class GameScreenService;
}  // namespace ui
namespace windows {
class InventoryController;
}
namespace world {
class ItemValues;
class MapController;
class MapItems;
class NpcValues;
class Npcs;
class Players;
class SkillValues;
}  // namespace world

namespace input {

class GameShortcutService;

// The spell armed on the spell book tab, as a press on the map aims it.
struct SpellSelection {
  std::int32_t spell = 0;
  // The spell's type: 1 an attack (on characters only where the map allows
  // fights), 3 a discovery (the target's weakness pops up).
  std::int32_t type = 0;
  // What it may be aimed at: 0 NPCs, 1 characters, 2 both.
  std::int32_t targetKind = 0;
};

// The spell book tab's controller: its armed spell and the chant.
class SpellControllerService {
 public:
  virtual ~SpellControllerService() = default;
  // A chant runs.
  virtual bool IsCasting() const = 0;
  // Nothing while no spell is armed.
  virtual std::optional<SpellSelection> Selection() const = 0;
  virtual void ClearSelection() = 0;
  // Target kind 1 an NPC (the target its map index), 2 a character (its id).
  virtual void BeginChant(std::int32_t spell, std::int32_t targetKind, std::int32_t target,
                          bool immediate) = 0;
};

// The party list: its members and the cool-down of party and trade requests.
class GroupControllerService {
 public:
  virtual ~GroupControllerService() = default;
  virtual bool IsRequestCoolingDown() const = 0;
  virtual void StartRequestCoolDown(std::int32_t steps) = 0;
  virtual bool IsMember(std::int32_t id) const = 0;
  // Empty when the id is not a member.
  virtual std::string GetMemberName(std::int32_t id) const = 0;
};

// The NPC dialog window: the NPC it is asked for and its request cool-down.
class DialogControllerService {
 public:
  virtual ~DialogControllerService() = default;
  virtual std::int32_t Cooldown() const = 0;
  virtual void SetCooldown(std::int32_t steps) = 0;
  virtual void SetNpc(const std::string& npcName, std::int32_t npcIndex) = 0;
};

// What a press on the map view reaches besides the map, the characters and
// the game controller. A missing one leaves out what it would do.
struct MapClickServices {
  world::MapController& map;
  // The own character's head label shows the spell it chants.
  world::Players& players;
  ui::GameController& game;
  core::ServicePtr<protocol::PacketOperator> requests{"input::MapClickServices::requests"};
  // The click cool-down of lockers and chests.
  core::ServicePtr<core::AnimationController> hub{"input::MapClickServices::hub"};
  core::ServicePtr<core::SfxControllerService> sfx{"input::MapClickServices::sfx"};
  // The status line, the message box and the spell panel's cast under way.
  core::ServicePtr<ui::GameScreenService> screen{"input::MapClickServices::screen"};
  // The hotkey bar closes when the paperdoll is asked for.
  core::ServicePtr<GameShortcutService> shortcuts{"input::MapClickServices::shortcuts"};
  core::Hook<std::int32_t()> ownId{"input::MapClickServices::ownId"};
  core::Hook<std::string(std::int32_t)> text{"input::MapClickServices::text"};
  // The in-game message box is open.
  core::Hook<bool()> messageOpen{"input::MapClickServices::messageOpen"};
  // The mouse handler takes no other press until the message box is answered.
  core::Hook<void()> holdInput{"input::MapClickServices::holdInput"};

  // A language text pair's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"input::MapClickServices::pairedText"};
  // The system chat: icon, colour, text, and quiet (a tab not shown stays
  // unmarked).
  core::Hook<void(std::int32_t, std::int32_t, const std::string&, bool)> addSystemLine{
      "input::MapClickServices::addSystemLine"};
  // The whisper of the player menu writes the chat line (box 11).
  core::ServicePtr<ui::Edits> edits{"input::MapClickServices::edits"};
  // The own carried weight and its maximum.
  core::Hook<ui::CarriedWeight()> weight{"input::MapClickServices::weight"};
  // The move throttle that an attack on an NPC passes.
  core::Hook<bool()> canAct{"input::MapClickServices::canAct"};
  core::ServicePtr<const world::Npcs> npcs{"input::MapClickServices::npcs"};
  core::ServicePtr<const world::NpcValues> npcTable{"input::MapClickServices::npcTable"};
  core::ServicePtr<const world::SkillValues> skills{"input::MapClickServices::skills"};
  core::ServicePtr<const world::MapItems> mapItems{"input::MapClickServices::mapItems"};
  core::ServicePtr<const world::ItemValues> items{"input::MapClickServices::items"};
  core::ServicePtr<const windows::InventoryController> inventory{
      "input::MapClickServices::inventory"};
  core::ServicePtr<SpellControllerService> spells{"input::MapClickServices::spells"};
  core::ServicePtr<GroupControllerService> group{"input::MapClickServices::group"};
  core::ServicePtr<DialogControllerService> dialog{"input::MapClickServices::dialog"};
  // The friends and ignore lists: a name is added, or removed when listed.
  core::Hook<void(const std::string&)> toggleFriend{"input::MapClickServices::toggleFriend"};
  core::Hook<void(const std::string&)> toggleIgnore{"input::MapClickServices::toggleIgnore"};
  // The titles of the inn and the law office, shown when their window opens.
  core::Hook<void(const std::string&)> setInnTitle{"input::MapClickServices::setInnTitle"};
  core::Hook<void(const std::string&)> setLawTitle{"input::MapClickServices::setLawTitle"};
  // The pop-up at (x, y) with a result and a text: an NPC's weakness and name.
  core::Hook<void(std::int32_t, std::int32_t, std::int32_t, const std::string&)> showPopupElement{
      "input::MapClickServices::showPopupElement"};
};

}  // namespace input
