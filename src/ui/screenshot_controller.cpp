/*
 * Saves a screenshot only in the game, with the screen folder present and no block; the sound
 * plays only when SaveScreenshot returns above 0, while the block follows every attempt.
 */
#include "ui/screenshot_controller.h"

#include "core/config.h"
#include "core/program_state.h"
#include "core/sound_service.h"
#include "graphics/interface_graphics.h"
#include "ui/interface_controller.h"

namespace ui {

void ScreenshotController::SaveScreenshot() {
  if (!s_.config.HasScreenFolder() || !s_.programState || s_.programState() != core::kStateGame ||
      s_.ui.ScreenshotBlocked())
    return;
  if (graphics::InterfaceGraphics::SaveScreenshot(s_.screen, s_.folder) > 0 && s_.sfx)
    s_.sfx->PlayEffectFull(kSavedSound);
  // Whether or not a name was free.
  s_.ui.BlockScreenshots();
}

}  // namespace ui
