/*
 * Draws the scroll column by copying cells of the scroll parts surface onto a panel canvas. The
 * thumb goes at a given offset below kThumbTop. The up and down arrows go at fixed heights, and a
 * lit arrow takes the cell after its plain one.
 */
#include "ui/scroll_column_drawing.h"

#include "graphics/interface_graphics.h"
#include "ui/panel_canvas.h"

namespace ui {

using graphics::InterfaceGraphics;

namespace {

// Cells of the scroll parts.
constexpr int kThumbCell = 0;
constexpr int kDownCell = 1;
constexpr int kUpCell = 3;

}  // namespace

void ScrollColumnDrawing::DrawThumb(PanelCanvas& canvas, const InterfaceGraphics& ui, int thumb) {
  canvas.Blit(kX, kThumbTop + thumb, ui.Surface(InterfaceGraphics::kScrollParts),
              InterfaceGraphics::IconCellRect(kThumbCell), false);
}

void ScrollColumnDrawing::DrawArrows(PanelCanvas& canvas, const InterfaceGraphics& ui, bool upLit,
                                     bool downLit) {
  const platform::Surface& parts = ui.Surface(InterfaceGraphics::kScrollParts);
  // A lit arrow adds one to its cell, so up uses cell 3 or 4 and down uses cell 1 or 2.
  canvas.Blit(kX, kUpArrowY, parts, InterfaceGraphics::IconCellRect(kUpCell + (upLit ? 1 : 0)),
              false);
  canvas.Blit(kX, kDownArrowY, parts,
              InterfaceGraphics::IconCellRect(kDownCell + (downLit ? 1 : 0)), false);
}

}  // namespace ui
