#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "ui/frame_canvas.h"
#include "ui/frame_view_blitter.h"

namespace graphics {
class GfxController;
}
namespace world {
class MapItems;
class Npc;
class Npcs;
class Player;
class Players;
}  // namespace world

namespace ui {

class InterfaceController;

struct OverheadPassServices {
  const world::Players& players;
  // The one hover name tag and the interface's emote strip.
  graphics::GfxController& gfx;
  // The view's shake.
  const InterfaceController& ui;
  FrameCanvas& canvas;
  core::Hook<platform::Point()> viewPixel{"ui::OverheadPassServices::viewPixel"};
  core::Hook<std::int32_t()> ownId{"ui::OverheadPassServices::ownId"};
  core::Hook<std::int32_t()> privilegeLevel{"ui::OverheadPassServices::privilegeLevel"};
  core::ServicePtr<const world::Npcs> npcs{"ui::OverheadPassServices::npcs"};
  core::ServicePtr<const world::MapItems> mapItems{"ui::OverheadPassServices::mapItems"};
};

// What the game view frame puts over everything drawn so far
// (SpriteGlobalGraphics::DrawOverheadPass): for each character at most one
// of its emote, balloon, hover name tag and head label; for each NPC its
// balloon or the hover name tag; then the hover name tag of the map items
// under the pointer. It reads the world's lists, which sit above the
// graphics, and so lives beside the frame.
class OverheadPass {
 public:
  enum class Overhead { kNothing, kEmote, kBalloon, kNameTag, kHeadLabel };
  // From this privilege level on, hidden characters show their tags.
  static constexpr std::int32_t kSeesHiddenFrom = 4;

  // What a character shows over its head: nothing while its bar or damage
  // number starts or shows; its emote (a hidden one only to itself, none
  // while it walks or jumps); else its balloon; else, unless it is hidden
  // from this player, its name tag or its head label (on the light half of
  // a blink).
  static Overhead ChooseFor(const world::Player& character, std::int32_t ownId,
                            std::int32_t privilegeLevel);
  // An NPC's balloon, or its name tag while it neither walks nor attacks.
  static Overhead ChooseFor(const world::Npc& npc);

  explicit OverheadPass(OverheadPassServices services)
      : s_(std::move(services)), view_(s_.canvas) {}

  void DrawOverheadPass();

 private:
  void DrawCharacters(platform::Point viewPixel, std::int32_t shake);
  void DrawNpcs(platform::Point viewPixel, std::int32_t shake);
  void DrawItemTags(platform::Point viewPixel, std::int32_t shake);

  OverheadPassServices s_;
  FrameViewBlitter view_;
};

}  // namespace ui
