#pragma once

#include <cstdint>

#include "graphics/gfx_transfers.h"
#include "graphics/gfx_vault.h"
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

  // Copies the bitmap into the logo surface when the logo is first drawn or
  // read, not now: the intro is often skipped. A bitmap that cannot be had
  // leaves the surface as it was.
  void LoadLogo(ModuleHandle module, std::int64_t resource);

  const platform::Surface& Logo() const;
  platform::Pixel WhiteFill() const { return kWhiteFill; }

 private:
  // Does the load that waits for the logo.
  void LoadWaitingLogo() const;

  GfxTransfers& transfers_;
  // Filled on first use (Logo), hence mutable.
  mutable platform::Surface logo_;
  mutable ModuleHandle waitingModule_;
  std::int64_t waitingResource_ = 0;
};

}  // namespace graphics
