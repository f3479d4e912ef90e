#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

class GfxTransfers;

// One surface of a service window's holder with the rectangle of the last
// bitmap loaded into it. A failed load leaves both as they were; a failed
// draw leaves the new surface sized but empty.
class HolderSurface {
 public:
  // The bitmap's width and height, or -1, -1 when it cannot be had or drawn.
  platform::Size Load(GfxTransfers& transfers, const platform::ResourceModule* module,
                      std::int64_t resource);

  const platform::Surface& Surface() const { return surface_; }
  const platform::Rect& Rect() const { return rect_; }

 private:
  platform::Surface surface_;
  platform::Rect rect_{};
};

}  // namespace graphics
