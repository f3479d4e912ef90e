#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "graphics/magic_mapper.h"
#include "graphics/npc_sprite_view.h"
#include "platform/geometry.h"
#include "world/npc.h"

namespace world {

class NpcValues;

// What the NPC list calls outside the world model. The running client
// connects every one; one a test leaves out leaves out what it would do.
struct NpcsServices {
  // The settings SHOWBALOONS and NPCCOLOR.
  core::Hook<bool()> showBalloons{"world::NpcsServices::showBalloons"};
  core::Hook<std::int32_t()> npcColour{"world::NpcsServices::npcColour"};
  // The NPC table: the name and element of a hover label.
  core::ServicePtr<const NpcValues> table{"world::NpcsServices::table"};
  core::ServicePtr<const graphics::MagicMapper> magic{"world::NpcsServices::magic"};
  // The map view: its pixel offset and its centre cell, and the map's largest
  // x and y.
  core::Hook<platform::Point()> viewPixel{"world::NpcsServices::viewPixel"};
  core::Hook<platform::Point()> viewTile{"world::NpcsServices::viewTile"};
  core::Hook<platform::Point()> mapLargest{"world::NpcsServices::mapLargest"};
  // The character list found a character under the pointer on this step.
  core::Hook<bool()> characterHovered{"world::NpcsServices::characterHovered"};
  // The frame size of an NPC graphic once its pictures are loaded; 0, 0 before.
  core::Hook<platform::Size(std::int32_t graphic)> spriteSize{"world::NpcsServices::spriteSize"};
  // Builds the one hover name tag (name, colour kind, element).
  core::Hook<void(const std::string&, std::int32_t, std::int32_t)> setNameLabel{
      "world::NpcsServices::setNameLabel"};
  // A spell effect's sound at the distance of a cell; an effect sound at
  // full volume.
  core::Hook<void(std::int32_t effect, std::int32_t x, std::int32_t y)> playEffectSoundAt{
      "world::NpcsServices::playEffectSoundAt"};
  core::Hook<void(std::int32_t sound)> playEffectFull{"world::NpcsServices::playEffectFull"};
  core::Hook<void()> raiseViewportRedraw{"world::NpcsServices::raiseViewportRedraw"};
  core::Hook<std::unique_ptr<graphics::Balloon>(const std::string&, const std::string&,
                                                std::int32_t)>
      makeBalloon{"world::NpcsServices::makeBalloon"};
};

// The NPCs around the own character on the current map, by map index, kept
// in ascending order of y, then x: the order the view draws them in. Readers
// get copies. Directions and cells from the server are bounded as they enter:
// directions held within 0 to 3, a walk to a cell outside the map ignored.
class Npcs {
 public:
  static constexpr std::int32_t kAttackSound = 10;
  static constexpr std::int32_t kDyingSteps = 9;
  static constexpr std::int32_t kDamageSteps = 8;
  // How far (in cells, along both axes added) an NPC stays listed: further
  // towards the bottom right of the view, where both coordinates exceed its
  // centre's.
  static constexpr std::int32_t kRange = 12;
  static constexpr std::int32_t kFarRange = 15;

  explicit Npcs(NpcsServices services) : s_(std::move(services)) {}
  Npcs(const Npcs&) = delete;
  Npcs& operator=(const Npcs&) = delete;

  // Refreshes the NPC of the index, record id included, or inserts a new
  // one at its drawing place.
  void AddOrUpdate(std::int32_t index, std::int32_t recordId, std::int32_t graphic,
                   const std::string& name, std::int32_t x, std::int32_t y, std::int32_t facing);
  void StartWalk(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t direction);
  void StartAttack(std::int32_t index, std::int32_t direction);
  void ShowDamage(std::int32_t index, std::int32_t number, std::int32_t kind);
  void ShowHealthBar(std::int32_t index, std::int32_t percent, std::int32_t steps);
  void StartSpellEffect(std::int32_t index, std::int32_t effect);
  void Kill(std::int32_t index, std::int32_t damage);
  void KillByRecordId(std::int32_t recordId);
  void ShowBalloon(std::int32_t index, const std::string& text);
  void Clear();
  void SetHover(std::int32_t x, std::int32_t y) {
    hoverX_ = x;
    hoverY_ = y;
  }

  // Every 120 ms: each NPC's animations, then the hover label, then the sort
  // when a walk began.
  void Tick();
  // Every 20th render tick: dying NPCs count down and go, and NPCs out of
  // range go.
  void RemoveOutOfRange();
  // Clears the first set redraw flag: true when one was set.
  bool TakeRedraw();

  std::int32_t Count() const { return static_cast<std::int32_t>(list_.size()); }
  // A copy; an empty NPC (index -1) for a position outside the list.
  Npc GetAt(std::int32_t position) const;
  // The NPC itself, for a position below Count: what reads every NPC of
  // every frame takes no copy.
  const Npc& RecordAt(std::int32_t position) const {
    return *list_[static_cast<std::size_t>(position)];
  }
  bool IsAlive(std::int32_t index) const;
  bool IsNpcAt(std::int32_t x, std::int32_t y) const;
  // -1 for an index not listed.
  std::int32_t GetIdByIndex(std::int32_t index) const;
  // What the NPC drawing reads of a copy.
  static graphics::NpcSpriteView ViewOf(const Npc& npc);
  // The pointer rests on a living NPC (after the last step).
  bool Hovered() const { return hovered_; }

 private:
  Npc* Find(std::int32_t index);
  const Npc* Find(std::int32_t index) const;
  void Sort();
  void TickNpc(Npc& npc, bool& walked);
  void HoverPass();
  bool UnderPointer(Npc& npc) const;
  void RaiseViewportRedraw() const;
  platform::Point ViewPixel() const { return s_.viewPixel ? s_.viewPixel() : platform::Point{}; }

  NpcsServices s_;
  bool hovered_ = false;
  std::vector<std::unique_ptr<Npc>> list_;
  std::int32_t hoverX_ = 0;
  std::int32_t hoverY_ = 0;
};

}  // namespace world
