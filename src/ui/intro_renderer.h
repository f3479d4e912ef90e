#pragma once

#include <functional>

#include "core/hook.h"
#include "graphics/gfx_controller.h"
#include "platform/surface.h"
#include "ui/intro_controller.h"

namespace ui {

// Draws the intro: the white screen or the logo, each when the intro's
// timeline asks for it; the picture then stays until the next request.
class IntroRenderer {
 public:
  static constexpr platform::Point kLogoAt{141, 125};

  IntroRenderer(IntroController& intro, graphics::GfxController& graphics,
                platform::Surface& offscreen, std::function<void()> raisePresent);

  // One render pass of the intro state.
  void Render();

 private:
  IntroController& intro_;
  graphics::GfxController& graphics_;
  platform::Surface& offscreen_;
  core::Hook<void()> raisePresent_{"ui::IntroRenderer::raisePresent_"};
};

}  // namespace ui
