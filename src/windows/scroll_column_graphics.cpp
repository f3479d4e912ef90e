/*
 * Draws a scroll column at the screen positions the caller computed, using three cells of a single
 * interface strip.
 */
#include "windows/scroll_column_graphics.h"

#include "graphics/interface_graphics.h"
#include "ui/frame_canvas.h"

namespace windows {

using graphics::InterfaceGraphics;

void ScrollColumnGraphics::Draw(ui::FrameCanvas& canvas, const InterfaceGraphics& pictures,
                                const Column& column) {
  const platform::Surface& strip = pictures.Surface(InterfaceGraphics::kScrollParts);
  // Each arrow switches to its lit cell when its flag is set; the thumb has only one cell.
  canvas.ScreenBlit(column.left, column.upTop, strip,
                    InterfaceGraphics::IconCellRect(column.upLit ? kUpLitCell : kUpCell), false);
  canvas.ScreenBlit(column.left, column.downTop, strip,
                    InterfaceGraphics::IconCellRect(column.downLit ? kDownLitCell : kDownCell),
                    false);
  canvas.ScreenBlit(column.left, column.thumbTop, strip,
                    InterfaceGraphics::IconCellRect(kThumbCell), false);
}

}  // namespace windows
