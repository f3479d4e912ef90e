/*
 * Serves the frame's NPC interface from three places. Counts, records, cells and redraw flags come
 * from the world's NPC list. Picture requests and ageing go to the NPC picture cache. Drawing goes
 * through the controller's shared NPC drawer. At copies one record's fields and the sprite view
 * the list derives into a fresh NpcView, so callers read a snapshot, not the record.
 */
#include "ui/world_frame_npcs.h"

#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"
#include "graphics/npc_global_graphics.h"
#include "graphics/npc_graphics.h"
#include "world/npcs.h"

namespace ui {

std::int32_t WorldFrameNpcs::Count() const {
  return npcs_.Count();
}

NpcView WorldFrameNpcs::At(std::int32_t position) const {
  // Positions index the NPC list's records, not NPC ids; the id is copied separately into
  // view.index.
  const world::Npc& npc = npcs_.RecordAt(position);
  NpcView view;
  view.index = npc.index;
  view.graphic = npc.graphic;
  view.x = npc.x;
  view.y = npc.y;
  view.dying = npc.dying;
  view.dyingCountdown = npc.dyingCountdown;
  view.walk = {npc.walk.running, npc.walk.direction, npc.walk.frame};
  view.attackRunning = npc.attack.running;
  view.effectRunning = npc.effect.running;
  view.effect = npc.effect.number;
  view.effectFrame = npc.effect.frame;
  view.effectLayers = npc.effect.layers;
  view.sprite = world::Npcs::ViewOf(npc);
  return view;
}

platform::Point WorldFrameNpcs::CellAt(std::int32_t position) const {
  const world::Npc& npc = npcs_.RecordAt(position);
  return {npc.x, npc.y};
}

bool WorldFrameNpcs::TakeRedraw() {
  return npcs_.TakeRedraw();
}

bool WorldFrameNpcs::IsNpcAt(std::int32_t x, std::int32_t y) const {
  return npcs_.IsNpcAt(x, y);
}

bool WorldFrameNpcs::RequestImage(std::int32_t graphic) {
  return gfx_.Npcs().Request(graphic);
}

void WorldFrameNpcs::Draw(const NpcView& npc, int x, int y, int shake, int alpha) {
  graphics::InterfaceGraphics* ui = gfx_.Interface();
  // Without interface graphics there is no bar sheet, so the NPC is not drawn at all.
  if (!ui) return;
  // The bar sheet lives as long as the game screen's graphics: handed on
  // with each drawing.
  graphics::NpcGlobalGraphics& drawing = gfx_.NpcDrawing();
  // The drawer is shared, so it is pointed at this frame's blitter and the current bar sheet
  // before every NPC rather than once.
  drawing.UseGameGraphics(&view_, &ui->Surface(graphics::InterfaceGraphics::kBarSheet));
  // A default placement is built for every call; nothing carries over between NPCs.
  graphics::NpcGlobalGraphics::Placement placement;
  // The drawer takes 16-bit coordinates and shake, so the int values are narrowed here.
  drawing.DrawNpc(placement, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), npc.sprite,
                  static_cast<std::int16_t>(shake), alpha);
}

void WorldFrameNpcs::AgeImages() {
  gfx_.Npcs().AgeEntries();
}

}  // namespace ui
