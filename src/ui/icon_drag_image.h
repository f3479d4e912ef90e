#pragma once

#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {
class ExtBlts;
class GfxController;
}  // namespace graphics

namespace ui {

class IconGrid;

// The half-transparent icon that follows the pointer while a spell or a
// skill is in hand, drawn over the picture before it is presented and taken
// away after: the screen under it is kept in the drag save surface meanwhile.
class IconDragImage {
 public:
  static constexpr int kSaveSize = 50;
  static constexpr int kSaveOffset = 25;
  static constexpr int kIconOffset = 16;

  IconDragImage(const IconGrid& grid, graphics::GfxController& gfx, platform::Surface& offscreen,
                graphics::ExtBlts& blender)
      : grid_(grid), gfx_(gfx), offscreen_(offscreen), blender_(blender) {}

  void Draw();
  void Undo();
  // The screen area the last drawing kept.
  const platform::Rect& Saved() const { return saved_; }

 private:
  const IconGrid& grid_;
  graphics::GfxController& gfx_;
  platform::Surface& offscreen_;
  graphics::ExtBlts& blender_;
  platform::Rect saved_{};
};

}  // namespace ui
