/*
 * Turns at most one pending intro request per pass into a drawing on the offscreen surface, then
 * calls the present hook; passes with nothing requested draw and present nothing.
 */
#include "ui/intro_renderer.h"

#include <utility>

namespace ui {

IntroRenderer::IntroRenderer(IntroController& intro, graphics::GfxController& graphics,
                             platform::Surface& offscreen, std::function<void()> raisePresent)
    : intro_(intro), graphics_(graphics), offscreen_(offscreen) {
  raisePresent_ = std::move(raisePresent);
}

void IntroRenderer::Render() {
  graphics::IntroGraphics* intro = graphics_.Intro();
  // Without intro graphics the requests are not taken, so they stay set for a later pass.
  if (intro == nullptr) return;
  // White wins: a logo request raised in the same pass stays set and is drawn on the next pass.
  if (intro_.TakeWhiteRequest()) {
    offscreen_.Fill({0, 0, 640, 480}, intro->WhiteFill());
  } else if (intro_.TakeLogoRequest()) {
    offscreen_.BltFast(kLogoAt.x, kLogoAt.y, intro->Logo(), graphics::IntroGraphics::kLogoRect);
  } else {
    return;
  }
  if (raisePresent_) raisePresent_();
}

}  // namespace ui
