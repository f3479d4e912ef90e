/*
 * Draws a visible tooltip in two passes that share one text origin, the box corner plus the
 * tooltip's margins. DrawFrame lays the shade over the whole box, the element glyph and the scroll
 * arrows. DrawText writes the shown rows on top. Both read the same tooltip, so the passes line up
 * only when both run for the same tooltip state. A hidden tooltip draws nothing in either pass.
 */
#include "ui/tooltip_drawing.h"

#include <algorithm>

#include "graphics/interface_graphics.h"
#include "ui/frame_canvas.h"
#include "ui/tooltip.h"

namespace ui {
namespace {

using graphics::InterfaceGraphics;

// Element numbers above 6 are drawn with element 6's glyph cell.
constexpr int kMostElement = 6;
// Where the arrows stand below the box's text corner.
constexpr int kDownArrowY = 81;
constexpr int kUpArrowY = 21;

// Glyph cells sit 8 pixels apart on one row of the bar sheet, 7 wide by right minus left; element
// 2 gives {136, 38, 143, 47}.
constexpr platform::Rect ElementGlyphRect(int element) {
  return {120 + 8 * element, 38, 127 + 8 * element, 47};
}

}  // namespace

void TooltipDrawing::DrawFrame(FrameCanvas& canvas, const InterfaceGraphics& interface,
                               const Tooltip& tooltip) {
  if (!tooltip.IsVisible()) return;
  const platform::Rect box = tooltip.Box();
  // The shade is taken from the sheet's origin at the box's own size, so it covers exactly the
  // box.
  canvas.ScreenAlphaBlit(box.left, box.top, interface.Surface(InterfaceGraphics::kShade),
                         {0, 0, box.Width(), box.Height()}, kShadeAlpha);
  const int textX = box.left + Tooltip::kMarginX;
  const int textY = box.top + Tooltip::kMarginY;
  // Zero means the tooltip has no element icon.
  if (tooltip.ElementIcon() != 0)
    canvas.ScreenBlit(textX + tooltip.IconX(), textY + 2,
                      interface.Surface(InterfaceGraphics::kBarSheet),
                      ElementGlyphRect(std::min(tooltip.ElementIcon(), kMostElement)), true);
  // Arrows are only needed when there are more lines than rows shown.
  if (tooltip.LineCount() <= Tooltip::kShownRows) return;
  const int arrowX = textX + tooltip.ContentWidth() - 2;
  const platform::Surface& sheet = interface.Surface(InterfaceGraphics::kBarSheet);
  // The down arrow stays until the first scrolled line reaches LineCount minus kShownRows, the
  // last start that still fills every row.
  if (tooltip.FirstScrolledLine() < tooltip.LineCount() - Tooltip::kShownRows)
    canvas.ScreenBlit(arrowX, textY + kDownArrowY, sheet, InterfaceGraphics::kTooltipArrowDownRect,
                      true);
  // The up arrow shows once the view has scrolled past the first line.
  if (tooltip.FirstScrolledLine() > 0)
    canvas.ScreenBlit(arrowX, textY + kUpArrowY, sheet, InterfaceGraphics::kTooltipArrowUpRect,
                      true);
}

void TooltipDrawing::DrawText(FrameCanvas& canvas, const Tooltip& tooltip) {
  if (!tooltip.IsVisible()) return;
  const platform::Rect box = tooltip.Box();
  // The font is set again for each row because each row carries its own colour; rows stack
  // kRowHeight apart below the text origin.
  for (int row = 0; row < tooltip.ShownRows(); ++row) {
    canvas.SetFont(kFace, kSize, tooltip.RowColour(row));
    canvas.Text(box.left + Tooltip::kMarginX, box.top + Tooltip::kMarginY + Tooltip::kRowHeight * row,
                tooltip.RowText(row));
  }
}

}  // namespace ui
