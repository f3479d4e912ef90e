#pragma once

#include <cstdint>

#include "graphics/gfx_transfers.h"
#include "platform/geometry.h"
#include "platform/resource_module.h"
#include "platform/surface.h"

namespace graphics {

// The intro's graphics: the logo surface and the white that fills the
// screen before and after it.
class IntroGraphics {
 public:
  static constexpr platform::Rect kLogoRect{0, 0, 358, 187};
  static constexpr platform::Pixel kWhiteFill = 0xFFFFFF;

  explicit IntroGraphics(GfxTransfers& transfers);

  // Copies the bitmap into the logo surface; a bitmap that cannot be had
  // leaves the surface as it was.
  void LoadLogo(const platform::ResourceModule* module, std::int64_t resource);

  const platform::Surface& Logo() const { return logo_; }
  platform::Pixel WhiteFill() const { return kWhiteFill; }

 private:
  GfxTransfers& transfers_;
  platform::Surface logo_;
};

}  // namespace graphics
