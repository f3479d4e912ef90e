#pragma once

#include <cstdint>

#include "graphics/npc_graphics.h"
#include "graphics/npc_sprite_view.h"
#include "graphics/view_blitter.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {

// Draws one NPC on the map view: the frame of its state out of the NPC image
// cache, placed by the NPC metrics, opaque or blended; then its number and
// its small bar above the head.
class NpcGlobalGraphics {
 public:
  // Where the NPC was drawn, in view coordinates.
  struct Placement {
    platform::Rect rect;
    bool mirrored = false;
  };
  static constexpr int kOpaque = 255;
  // A 32-bit number has at most ten digits.
  static constexpr int kMaxDigits = 10;

  explicit NpcGlobalGraphics(NpcGraphics& cache) : cache_(cache) {}

  // The game screen's blits and the interface's bar sheet, while they exist;
  // nothing is drawn without them.
  void UseGameGraphics(ViewBlitter* blitter, const platform::Surface* barSheet) {
    blitter_ = blitter;
    barSheet_ = barSheet;
  }

  // x, y: the NPC's feet in view coordinates. False when the NPC's pictures
  // are not loaded (nothing drawn).
  bool DrawNpc(Placement& placement, std::int16_t x, std::int16_t y, const NpcSpriteView& npc,
               std::int16_t shake, int alpha);
  void BlitNpcFrame(int left, int top, const platform::Surface& strip, const platform::Rect& source,
                    int alpha);
  // At the label point X, Y.
  void DrawNpcBar(int x, int y, int kind, int value);
  void DrawNpcNumber(int x, int y, const NpcSpriteView& npc);

 private:
  NpcGraphics& cache_;
  ViewBlitter* blitter_ = nullptr;
  const platform::Surface* barSheet_ = nullptr;
};

}  // namespace graphics
