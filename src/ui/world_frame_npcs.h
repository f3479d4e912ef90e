#pragma once

#include "ui/frame_canvas.h"
#include "ui/frame_npcs.h"
#include "ui/frame_view_blitter.h"

namespace graphics {
class GfxController;
}
namespace world {
class Npcs;
}

namespace ui {

// The frame's NPCs: the map's NPC list, their pictures' cache and their
// drawing, which blits through the frame's canvas.
class WorldFrameNpcs final : public FrameNpcs {
 public:
  WorldFrameNpcs(world::Npcs& npcs, graphics::GfxController& gfx, FrameCanvas& canvas)
      : npcs_(npcs), gfx_(gfx), view_(canvas) {}

  std::int32_t Count() const override;
  NpcView At(std::int32_t position) const override;
  platform::Point CellAt(std::int32_t position) const override;
  bool TakeRedraw() override;
  bool IsNpcAt(std::int32_t x, std::int32_t y) const override;
  bool RequestImage(std::int32_t graphic) override;
  void Draw(const NpcView& npc, int x, int y, int shake, int alpha) override;
  void AgeImages() override;

 private:
  world::Npcs& npcs_;
  graphics::GfxController& gfx_;
  FrameViewBlitter view_;
};

}  // namespace ui
