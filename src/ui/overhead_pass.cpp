/*
 * Chooses and draws what stands over characters, NPCs and hovered map items, in that order, so
 * later drawings cover earlier ones. The static ChooseFor methods settle at most one overhead per
 * record from its flags. The draw methods read the view's pixel origin and shake once per pass and
 * pass both to every drawing. A missing graphic or list leaves its part out.
 */
#include "ui/overhead_pass.h"

#include <utility>

#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"
#include "graphics/npc_metrics.h"
#include "graphics/player_name_graphics.h"
#include "ui/interface_controller.h"
#include "world/map_items.h"
#include "world/npcs.h"
#include "world/players.h"

namespace ui {

namespace {

template <typename Record>
bool BarOrNumber(const Record& r) {
  // A bar or damage number that is shown or about to start wins over every overhead.
  return r.bar.shown || r.bar.start || r.damage.shown || r.damage.start;
}

// Where the hover name tag's held columns hang over a cell, before the NPC's
// head height.
platform::Point TagAt(const graphics::PlayerNameGraphics& tag, std::int32_t x, std::int32_t y,
                      platform::Point viewPixel, std::int32_t shake) {
  // The cell's isometric place: each x step moves 32 right and 16 down, and each y step moves 32
  // left and 16 down. The tag is centred by half its width less 4 and lifted by its height.
  return {viewPixel.x + 32 * x - 32 * y - (tag.TextWidth() - 4) / 2 + 306 + shake + tag.HeldFrom(),
          viewPixel.y + 16 * x + 16 * y - tag.TextHeight() + 135};
}

}  // namespace

OverheadPass::Overhead OverheadPass::ChooseFor(const world::Player& c, std::int32_t ownId,
                                               std::int32_t privilegeLevel) {
  if (BarOrNumber(c)) return Overhead::kNothing;
  const bool own = c.id == ownId;
  if (c.emote.running) {
    // A hidden character's emote shows only to itself, whatever the privilege level.
    if (c.hidden && !own) return Overhead::kNothing;
    const bool moving = c.walk.pending || c.walk.running || c.jump.pending || c.jump.running;
    return moving ? Overhead::kNothing : Overhead::kEmote;
  }
  // The balloon is checked before the hidden test, so it shows even for a hidden character.
  if (c.balloonShown) return Overhead::kBalloon;
  if (c.hidden && !own && privilegeLevel < kSeesHiddenFrom) return Overhead::kNothing;
  if (c.nameTagShown) return Overhead::kNameTag;
  if (!c.headLabelShown) return Overhead::kNothing;
  // A blinking label is dark on two steps of every four.
  const std::int32_t phase = c.headLabelCountdown % 4;
  if (c.headLabelBlinks && (phase == 2 || phase == 3)) return Overhead::kNothing;
  return Overhead::kHeadLabel;
}

OverheadPass::Overhead OverheadPass::ChooseFor(const world::Npc& npc) {
  if (BarOrNumber(npc)) return Overhead::kNothing;
  if (npc.balloonShown) return Overhead::kBalloon;
  if (npc.nameLabelShown && !npc.walk.running && !npc.attack.running) return Overhead::kNameTag;
  return Overhead::kNothing;
}

void OverheadPass::DrawOverheadPass() {
  const platform::Point viewPixel = s_.viewPixel();
  // The shake offset is added only while the shake is active.
  const std::int32_t shake = s_.ui.ShakeActive() ? s_.ui.ShakeOffset() : 0;
  DrawCharacters(viewPixel, shake);
  DrawNpcs(viewPixel, shake);
  DrawItemTags(viewPixel, shake);
}

void OverheadPass::DrawCharacters(platform::Point viewPixel, std::int32_t shake) {
  const std::int32_t ownId = s_.ownId();
  const std::int32_t privilegeLevel = s_.privilegeLevel();
  const graphics::PlayerNameGraphics* tag = s_.gfx.NameTag();
  const graphics::InterfaceGraphics* ui = s_.gfx.Interface();
  for (std::int32_t i = 0; i < s_.players.Count(); ++i) {
    const world::Player& c = s_.players.RecordAt(i);
    switch (ChooseFor(c, ownId, privilegeLevel)) {
      case Overhead::kEmote:
        // An emote needs the interface's emote strip; without it the character shows nothing.
        if (ui)
          c.DrawEmote(view_, ui->Surface(graphics::InterfaceGraphics::kEmoteStrip), viewPixel,
                      shake);
        break;
      case Overhead::kBalloon:
        c.DrawBalloon(viewPixel, shake);
        break;
      case Overhead::kNameTag:
        if (tag) c.DrawNameTag(view_, *tag, viewPixel, shake);
        break;
      case Overhead::kHeadLabel:
        c.DrawHeadLabel(view_, viewPixel, shake);
        break;
      case Overhead::kNothing:
        break;
    }
  }
}

void OverheadPass::DrawNpcs(platform::Point viewPixel, std::int32_t shake) {
  if (!s_.npcs) return;
  const graphics::PlayerNameGraphics* tag = s_.gfx.NameTag();
  for (std::int32_t i = 0; i < s_.npcs->Count(); ++i) {
    const world::Npc& npc = s_.npcs->RecordAt(i);
    const Overhead shown = ChooseFor(npc);
    if (shown == Overhead::kBalloon) {
      npc.DrawBalloon(viewPixel, shake);
    } else if (shown == Overhead::kNameTag && tag) {
      platform::Point at = TagAt(*tag, npc.x, npc.y, viewPixel, shake);
      // An NPC's tag is lifted further by the head height of its graphic.
      at.y -= graphics::NpcMetrics::For(npc.graphic).headHeight;
      view_.Blit(at.x, at.y, tag->Surface(), tag->TagRect());
    }
  }
}

void OverheadPass::DrawItemTags(platform::Point viewPixel, std::int32_t shake) {
  const graphics::PlayerNameGraphics* tag = s_.gfx.NameTag();
  // Item tags appear only while hovering is active and the tag graphics exist.
  if (!s_.mapItems || !tag || s_.mapItems->Count() == 0 || !s_.mapItems->HoverActive()) return;
  for (std::int32_t i = 0; i < s_.mapItems->Count(); ++i) {
    const world::MapItem item = s_.mapItems->GetAt(i);
    // Only items whose label has been built get a tag, and every one of them blits the same tag
    // surface.
    if (!item.labelBuilt) continue;
    const platform::Point at = TagAt(*tag, item.x, item.y, viewPixel, shake);
    view_.Blit(at.x, at.y, tag->Surface(), tag->TagRect());
  }
}

}  // namespace ui
