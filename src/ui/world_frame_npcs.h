#pragma once

#include "graphics/view_blitter.h"
#include "ui/frame_canvas.h"
#include "ui/frame_npcs.h"

namespace graphics {
class GfxController;
}
namespace world {
class Npcs;
}

namespace ui {

// The frame's NPCs: the map's NPC list, their pictures' cache and their
// drawing, which blits through the frame's canvas.
class WorldFrameNpcs final : public FrameNpcs, private graphics::ViewBlitter {
 public:
  WorldFrameNpcs(world::Npcs& npcs, graphics::GfxController& gfx, FrameCanvas& canvas)
      : npcs_(npcs), gfx_(gfx), canvas_(canvas) {}

  std::int32_t Count() const override;
  NpcView At(std::int32_t position) const override;
  bool TakeRedraw() override;
  bool IsNpcAt(std::int32_t x, std::int32_t y) const override;
  bool RequestImage(std::int32_t graphic) override;
  void Draw(const NpcView& npc, int x, int y, int shake, int alpha) override;
  void AgeImages() override;

 private:
  void Blit(int x, int y, const platform::Surface& source,
            const platform::Rect& sourceRect) override;
  void AlphaBlit(int x, int y, const platform::Surface& source, const platform::Rect& sourceRect,
                 int alpha) override;
  void HalfBlit(int x, int y, const platform::Surface& source,
                const platform::Rect& sourceRect) override;

  world::Npcs& npcs_;
  graphics::GfxController& gfx_;
  FrameCanvas& canvas_;
};

}  // namespace ui
