#include "graphics/interface_graphics.h"

#include "graphics/gfx_transfers.h"

namespace graphics {

InterfaceGraphics::InterfaceGraphics(GfxTransfers& transfers) : transfers_(transfers) {
  for (std::size_t i = 0; i < surfaces_.size(); ++i)
    surfaces_[i] = platform::Surface(kSurfaceSizes[i].width, kSurfaceSizes[i].height);
}

bool InterfaceGraphics::Load(InterfaceSurface surface, const platform::ResourceModule* module,
                             std::int64_t n) {
  return transfers_.LoadInto(surfaces_[surface], module, n);
}

void InterfaceGraphics::FillShadeSurface() {
  surfaces_[kShade].Fill(kShadeFillRect, kShadeColour);
}

}  // namespace graphics
