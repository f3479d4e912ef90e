#include "graphics/intro_graphics.h"

#include <utility>

namespace graphics {

IntroGraphics::IntroGraphics(GfxTransfers& transfers)
    : transfers_(transfers), logo_(kLogoRect.Width(), kLogoRect.Height()) {}

void IntroGraphics::LoadLogo(ModuleHandle module, std::int64_t resource) {
  if (module == waitingModule_ && resource == waitingResource_) return;
  // Loads keep their order: a bitmap that cannot be had leaves the one before.
  LoadWaitingLogo();
  waitingModule_ = std::move(module);
  waitingResource_ = resource;
}

const platform::Surface& IntroGraphics::Logo() const {
  LoadWaitingLogo();
  return logo_;
}

void IntroGraphics::LoadWaitingLogo() const {
  if (!waitingModule_) return;
  const ModuleHandle module = std::exchange(waitingModule_, nullptr);
  transfers_.LoadInto(logo_, module.get(), waitingResource_);
}

}  // namespace graphics
