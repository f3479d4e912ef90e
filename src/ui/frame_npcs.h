#pragma once

#include <array>
#include <cstdint>

#include "graphics/npc_sprite_view.h"
#include "platform/geometry.h"

namespace ui {

// One NPC as the game view frame reads it.
struct NpcView {
  struct Action {
    bool running = false;
    std::int32_t direction = 0;
    std::int32_t frame = 0;
  };
  std::int32_t index = -1;  // the NPC's map index
  std::int32_t graphic = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool dying = false;
  std::int32_t dyingCountdown = 0;
  Action walk;
  bool attackRunning = false;
  bool effectRunning = false;
  std::int32_t effect = 0;
  std::int32_t effectFrame = 0;
  std::array<std::uint8_t, 3> effectLayers{};
  // What the NPC drawing reads.
  graphics::NpcSpriteView sprite;
};

// The NPCs of the map, kept in row then column order, with their pictures
// and their drawing.
class FrameNpcs {
 public:
  virtual ~FrameNpcs() = default;
  virtual std::int32_t Count() const = 0;
  // The NPC at a position below Count.
  virtual NpcView At(std::int32_t position) const = 0;
  // Only its cell, for the walk that looks at many NPCs to draw one.
  virtual platform::Point CellAt(std::int32_t position) const = 0;
  // Clears the first NPC's redraw flag that is set: true when one was.
  virtual bool TakeRedraw() = 0;
  // A living NPC stands on the cell.
  virtual bool IsNpcAt(std::int32_t x, std::int32_t y) const = 0;
  // The NPC's pictures: true when loaded, listed for loading when not.
  virtual bool RequestImage(std::int32_t graphic) = 0;
  // Draws the NPC at its placement point with a translucency.
  virtual void Draw(const NpcView& npc, int x, int y, int shake, int alpha) = 0;
  // Once per drawn frame, after the map.
  virtual void AgeImages() = 0;
};

}  // namespace ui
