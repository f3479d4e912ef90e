#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
  protocol::PacketOperator* requests = nullptr;
  // The click cool-down of lockers and chests.
  core::AnimationController* hub = nullptr;
  core::SfxControllerService* sfx = nullptr;
  // The status line, the message box and the spell panel's cast under way.
  ui::GameScreenService* screen = nullptr;
  // The hotkey bar closes when the paperdoll is asked for.
  GameShortcutService* shortcuts = nullptr;
  std::function<std::int32_t()> ownId{};
  std::function<std::string(std::int32_t)> text{};
  // The in-game message box is open.
  std::function<bool()> messageOpen{};
  // The mouse handler takes no other press until the message box is answered.
  std::function<void()> holdInput{};

  // A language text pair's first line (false) or second line (true).
  std::function<std::string(std::int32_t, bool)> pairedText{};
  // The system chat: icon, colour, text, and quiet (a tab not shown stays
  // unmarked).
  std::function<void(std::int32_t, std::int32_t, const std::string&, bool)> addSystemLine{};
  // The whisper of the player menu writes the chat line (box 11).
  ui::Edits* edits = nullptr;
  // The own carried weight and its maximum.
  std::function<ui::CarriedWeight()> weight{};
  // The move throttle that an attack on an NPC passes.
  std::function<bool()> canAct{};
  const world::Npcs* npcs = nullptr;
  const world::NpcValues* npcTable = nullptr;
  const world::SkillValues* skills = nullptr;
  const world::MapItems* mapItems = nullptr;
  const world::ItemValues* items = nullptr;
  const windows::InventoryController* inventory = nullptr;
  SpellControllerService* spells = nullptr;
  GroupControllerService* group = nullptr;
  DialogControllerService* dialog = nullptr;
  // The friends and ignore lists: a name is added, or removed when listed.
  std::function<void(const std::string&)> toggleFriend{};
  std::function<void(const std::string&)> toggleIgnore{};
  // The titles of the inn and the law office, shown when their window opens.
  std::function<void(const std::string&)> setInnTitle{};
  std::function<void(const std::string&)> setLawTitle{};
  // The pop-up at (x, y) with a result and a text: an NPC's weakness and name.
  std::function<void(std::int32_t, std::int32_t, std::int32_t, const std::string&)>
      showPopupElement{};
};

}  // namespace input
