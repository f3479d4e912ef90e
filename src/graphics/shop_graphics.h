#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

class GfxTransfers;

// The surfaces the service windows and the hotkey bar draw from: a window
// background, blitted whole without colour key, and the slot frame drawn
// under an item picture, blitted with black left out.
class ShopGraphics {
 public:
  explicit ShopGraphics(GfxTransfers& transfers) : transfers_(transfers) {}

  // The bitmap's width and height, or -1, -1 when it cannot be had or drawn
  // (a failed load leaves the surface as it was).
  platform::Size LoadBackground(const platform::ResourceModule* module, std::int64_t resource);
  platform::Size LoadSlotFrame(const platform::ResourceModule* module, std::int64_t resource);

  const platform::Surface& Background() const { return background_; }
  const platform::Surface& SlotFrame() const { return slotFrame_; }
  const platform::Rect& BackgroundRect() const { return backgroundRect_; }
  const platform::Rect& SlotFrameRect() const { return slotFrameRect_; }

 private:
  platform::Size Load(platform::Surface& surface, platform::Rect& rect,
                      const platform::ResourceModule* module, std::int64_t resource);

  GfxTransfers& transfers_;
  platform::Surface background_;
  platform::Surface slotFrame_;
  platform::Rect backgroundRect_{};
  platform::Rect slotFrameRect_{};
};

}  // namespace graphics
