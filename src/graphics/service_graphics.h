#pragma once

#include <cstdint>

#include "graphics/holder_surface.h"
#include "platform/geometry.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

class GfxTransfers;

// The two surfaces of a service window's holder: the window background,
// blitted whole without colour key, and the slot frame drawn under an item
// picture, blitted with black left out.
class ServiceGraphics {
 public:
  explicit ServiceGraphics(GfxTransfers& transfers) : transfers_(transfers) {}
  virtual ~ServiceGraphics() = default;
  ServiceGraphics(const ServiceGraphics&) = delete;
  ServiceGraphics& operator=(const ServiceGraphics&) = delete;

  // The bitmap's width and height, or -1, -1 when it cannot be had or drawn
  // (a failed load leaves the surface as it was).
  platform::Size LoadBackground(const platform::ResourceModule* module, std::int64_t resource) {
    return background_.Load(transfers_, module, resource);
  }
  platform::Size LoadSlotFrame(const platform::ResourceModule* module, std::int64_t resource) {
    return slotFrame_.Load(transfers_, module, resource);
  }

  const platform::Surface& Background() const { return background_.Surface(); }
  const platform::Surface& SlotFrame() const { return slotFrame_.Surface(); }
  const platform::Rect& BackgroundRect() const { return background_.Rect(); }
  const platform::Rect& SlotFrameRect() const { return slotFrame_.Rect(); }

 protected:
  GfxTransfers& transfers_;

 private:
  HolderSurface background_;
  HolderSurface slotFrame_;
};

}  // namespace graphics
