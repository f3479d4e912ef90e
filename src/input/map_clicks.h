#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "input/map_click_services.h"
#include "platform/geometry.h"
#include "world/npc.h"

namespace world {
struct NpcValue;
}

namespace input {

// A press on the map view with nothing open and nothing dragged: it acts on
// what lies under it (the player menu, seats, the armed spell's target, items,
// NPCs, map objects, characters) and otherwise walks to the cell under the
// pointer. The press's own coordinates (x, y on the logical screen) are
// tested; seats, items and the walk go by the stored pointer cell.
class MapClicks {
 public:
  static constexpr std::int32_t kSignSound = 4;
  static constexpr std::int32_t kMenuSound = 3;
  // The request cool-downs the player menu starts: a party invitation, and a
  // request to join or to trade.
  static constexpr std::int32_t kInviteCoolDown = 200;
  static constexpr std::int32_t kRequestCoolDown = 300;
  // Steps before the NPC dialog may be asked for again.
  static constexpr std::int32_t kDialogCooldown = 16;
  // Where the weakness of an NPC a discovery is aimed at pops up.
  static constexpr platform::Point kWeaknessPopup{230, 244};

  explicit MapClicks(MapClickServices services) : s_(std::move(services)) {}

  // Stops the click walk, then the left button's steps in their order until
  // one takes the press, or the right button's.
  void Press(std::int32_t x, std::int32_t y, bool right);

 private:
  using Step = bool (MapClicks::*)(std::int32_t, std::int32_t);
  // Each step is true when it took the press.
  bool UsePlayerMenu(std::int32_t x, std::int32_t y);
  bool UseChair(std::int32_t x, std::int32_t y);
  bool StandUp(std::int32_t x, std::int32_t y);
  bool WalkToChair(std::int32_t x, std::int32_t y);
  bool AimSpell(std::int32_t x, std::int32_t y);
  bool TakeItem(std::int32_t x, std::int32_t y);
  bool UseNpc(std::int32_t x, std::int32_t y);
  bool UseLockerOrChest(std::int32_t x, std::int32_t y);
  bool ShowSign(std::int32_t x, std::int32_t y);
  bool OpenBoard(std::int32_t x, std::int32_t y);
  bool PlayJukebox(std::int32_t x, std::int32_t y);
  bool OpenDoor(std::int32_t x, std::int32_t y);
  bool WalkToPointer(std::int32_t x, std::int32_t y);
  void RightPress(std::int32_t x, std::int32_t y);

  static constexpr std::array<Step, 13> kLeftSteps = {
      &MapClicks::UsePlayerMenu, &MapClicks::UseChair,         &MapClicks::StandUp,
      &MapClicks::WalkToChair,   &MapClicks::AimSpell,         &MapClicks::TakeItem,
      &MapClicks::UseNpc,        &MapClicks::UseLockerOrChest, &MapClicks::ShowSign,
      &MapClicks::OpenBoard,     &MapClicks::PlayJukebox,      &MapClicks::OpenDoor,
      &MapClicks::WalkToPointer};

  // The player menu's entries; each is true when the menu stays open.
  bool RequestParty(std::int32_t entry, const std::string& name, std::int32_t id);
  bool RequestTrade(std::int32_t id);
  bool RequestCoolingDown() const;
  // Beside the own character, else its name on the status line.
  void AttackNpc(const world::Npc& npc);

  // The spell's head label over the own character while it chants, the
  // request, and the chant on a target.
  void Cast(const SpellSelection& spell, std::int32_t targetKind, std::int32_t target,
            bool immediate);
  // The last NPC in the list whose sprite size is known and whose click box
  // holds the press.
  std::optional<world::Npc> NpcUnderPress(std::int32_t x, std::int32_t y) const;
  const world::NpcValue* RecordOf(const world::Npc& npc) const;
  std::int32_t TypeOf(const world::Npc& npc) const;

  std::int32_t OwnId() const { return s_.ownId ? s_.ownId() : 0; }
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  std::string PairedText(std::int32_t n, bool second) const {
    return s_.pairedText ? s_.pairedText(n, second) : std::string();
  }
  void SetStatus(std::int32_t kind, const std::string& text) const;
  void AddSystemLine(std::int32_t icon, std::int32_t colour, const std::string& text) const;
  // A one-button box; no other press is taken until it is answered.
  void Notice(const std::string& caption, const std::string& text) const;
  void PlaySound(std::int32_t n) const;
  // Nothing while the weights are not known.
  std::optional<ui::CarriedWeight> Weight() const;
  // A found path drops the spell being cast.
  void FindPath(platform::Point cell);
  bool NextToOwn(platform::Point cell) const;

  MapClickServices s_;
};

}  // namespace input
