/*
 * Draws the pieces that the information and report windows have in common, each placed relative to
 * the window corner it is given. Each draw step leaves the canvas untouched when its picture set
 * is null or its value is empty.
 */
#include "windows/labelled_page_graphics.h"

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "ui/frame_canvas.h"
#include "windows/labelled_list.h"
#include "windows/scroll_bar.h"
#include "windows/scroll_column_graphics.h"

namespace windows {

using graphics::InterfaceGraphics;

void LabelledPageGraphics::DrawListParts(ui::FrameCanvas& canvas,
                                         const InterfaceGraphics* pictures, const Column& c) {
  if (pictures == nullptr) return;
  const platform::Point at = c.corner;
  // The lit row is blended in at x+16, with y at the first row top plus 16 px per row. Example:
  // row 3 gives corner.y + 47 + 48 = corner.y + 95. A litRow of -1 skips the highlight.
  if (c.litRow >= 0)
    canvas.ScreenAlphaBlit(at.x + 16,
                           at.y + LabelledList::kFirstRowTop + LabelledList::kRowHeight * c.litRow,
                           pictures->Surface(InterfaceGraphics::kPartsSheet), kHighlightRect,
                           kHighlightAlpha);
  // The thumb is drawn 60 px below the corner plus thumbPos, so thumbPos 0 puts it 60 px below the
  // top.
  ScrollColumnGraphics::Draw(canvas, *pictures,
                             {at.x + ScrollBar::kColumnLeft, at.y + ScrollBar::kUpArrow.top,
                              at.y + ScrollBar::kDownArrow.top, at.y + 60 + c.thumbPos, c.upLit,
                              c.downLit});
}

void LabelledPageGraphics::DrawCloseButton(ui::FrameCanvas& canvas,
                                           const graphics::GameGraphics* pictures,
                                           platform::Point corner, bool lit) {
  if (pictures == nullptr) return;
  // The lit close button uses cell 1 of its sheet row and the unlit one uses cell 0.
  canvas.ScreenBlit(corner.x + kCloseAt.x, corner.y + kCloseAt.y,
                    pictures->Dialog(graphics::GameGraphics::kButtonSheet),
                    graphics::GameGraphics::ButtonCell(kCloseRow, lit ? 1 : 0), true);
}

void LabelledPageGraphics::DrawValue(ui::FrameCanvas& canvas, platform::Point corner, int row,
                                     const std::string& value) {
  if (value.empty()) return;
  // Right-aligned text: a 30 px wide value in row 2 starts at corner.x + 212 and corner.y + 80.
  canvas.Text(corner.x + kValueRight - canvas.TextWidth(value),
              corner.y + kTextTop + LabelledList::kRowHeight * row, value);
}

}  // namespace windows
