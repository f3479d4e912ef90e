#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {
class GfxController;
}

namespace windows {

// The information window's picture of an item or an NPC, made when its
// page opens and kept for the window's life: the dark backdrop with the
// item's inventory image, or the standing frame of the NPC, centred on it.
class MemoPicture {
 public:
  static constexpr int kWidth = 223;
  static constexpr int kHeight = 104;
  static constexpr platform::Rect kBackdrop{0, 0, 220, 99};
  static constexpr platform::Point kItemCentre{108, 50};
  static constexpr int kNpcCentreX = 108;
  static constexpr int kNpcCentreY = 55;
  // The rows of a tall frame that fit, and the width of a wide one.
  static constexpr int kShownRows = 88;
  static constexpr int kShownWidth = 200;

  // The part of a w by h frame that is drawn, and where it goes.
  struct Cut {
    platform::Rect source;
    platform::Point at;
  };
  static Cut NpcCut(const platform::Rect& frame);

  explicit MemoPicture(graphics::GfxController& gfx) : gfx_(gfx), surface_(kWidth, kHeight) {}

  // An image that cannot be had leaves the plain backdrop.
  void ShowItem(std::int32_t image);
  void ShowNpc(std::int32_t graphic);

  const platform::Surface& Surface() const { return surface_; }

 private:
  void Backdrop();

  graphics::GfxController& gfx_;
  platform::Surface surface_;
};

}  // namespace windows
