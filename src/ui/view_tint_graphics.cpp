/*
 * Tints all four view corners through the blender. The warning colour goes first while the warning
 * is active, then the notice colour while its alpha is above zero, so a notice blends over the
 * warning.
 */
#include "ui/view_tint_graphics.h"

#include "graphics/ext_blts.h"
#include "platform/colour.h"
#include "ui/status_controller.h"

namespace ui {

void ViewTintGraphics::Draw() {
  if (status_.IsWarningActive())
    TintCorners(status_.GetWarningAlpha(), StatusController::kWarningColour);
  if (status_.GetNoticeAlpha() > 0) TintCorners(status_.GetNoticeAlpha(), status_.GetNoticeValue());
}

void ViewTintGraphics::TintCorners(int level, std::uint32_t colour) {
  for (int corner = 1; corner <= 4; ++corner)
    blender_.TintCorner(offscreen_, corner, level, platform::ColourToPixel(colour));
}

}  // namespace ui
