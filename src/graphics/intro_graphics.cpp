#include "graphics/intro_graphics.h"

namespace graphics {

IntroGraphics::IntroGraphics(GfxTransfers& transfers)
    : transfers_(transfers), logo_(kLogoRect.Width(), kLogoRect.Height()) {}

void IntroGraphics::LoadLogo(const platform::ResourceModule* module, std::int64_t resource) {
  if (!transfers_.LoadBitmap(module, resource) || !transfers_.BeginDraw(logo_)) return;
  transfers_.Draw(logo_);
  transfers_.EndDraw(logo_);
}

}  // namespace graphics
