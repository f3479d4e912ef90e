/*
 * Draws a list page from whatever PanelRows reports: the thumb and bullets over the panel picture,
 * the row texts in their own text block, and the two arrows as a separate buttons pass. The redraw
 * flags pass straight through to the rows, and every drawing step first gets the interface
 * pictures and does nothing without them.
 */
#include "ui/panel_rows_graphics.h"

#include <algorithm>

#include "graphics/interface_graphics.h"
#include "ui/panel_canvas.h"
#include "ui/panel_rows.h"

namespace ui {

using graphics::InterfaceGraphics;

namespace {

// Cells of the scroll parts; the lit look of an arrow is the next cell.
constexpr int kThumbCell = 0;
constexpr int kDownCell = 1;
// The lit cells follow each plain one: up is 3 then 4, down is 1 then 2.
constexpr int kUpCell = 3;

}  // namespace

bool PanelRowsGraphics::TakeRedraw() {
  return rows_.TakeRedraw();
}

bool PanelRowsGraphics::TakeButtonsRedraw() {
  return rows_.TakeButtonsRedraw();
}

PanelRowsGraphics::Shown PanelRowsGraphics::ShownRows() const {
  const std::size_t count = rows_.RowCount();
  // A negative first row counts as 0, and a first row past the list counts as its end; for
  // example, 10 rows from 5 show rows 5 to 9, five rows.
  const std::size_t first =
      std::min(static_cast<std::size_t>(std::max(rows_.FirstRow(), 0)), count);
  return {first, std::min(first + kShownRows, count)};
}

void PanelRowsGraphics::DrawRowsPanel() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  canvas_.Blit(kScrollX, kThumbTop + rows_.Thumb(), ui->Surface(InterfaceGraphics::kScrollParts),
               InterfaceGraphics::IconCellRect(kThumbCell), false);
  const Shown shown = ShownRows();
  for (std::size_t i = shown.first; i < shown.end; ++i)
    if (rows_.RowBullet(i))
      canvas_.Blit(kIconX, kFirstRowY + kRowStep * static_cast<int>(i - shown.first),
                   ui->Surface(InterfaceGraphics::kSmallIcons),
                   InterfaceGraphics::SmallIconRect(kBulletIcon), true);
}

void PanelRowsGraphics::DrawRowsTexts() {
  if (surfaces_() == nullptr || !canvas_.BeginText()) return;
  canvas_.SetFont(kFace, kSize);
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::PanelList));
  const Shown shown = ShownRows();
  for (std::size_t i = shown.first; i < shown.end; ++i) {
    const bool underlined = rows_.RowUnderlined(i);
    // Underline is switched on only for this row and off again, so it never carries to the next.
    if (underlined) canvas_.SetUnderline(true);
    canvas_.Text(kTextX, kFirstRowY + kRowStep * static_cast<int>(i - shown.first),
                 rows_.RowText(i));
    if (underlined) canvas_.SetUnderline(false);
  }
  canvas_.EndText();
}

void PanelRowsGraphics::DrawArrows() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kScrollParts);
  canvas_.Blit(kScrollX, kUpArrowY, parts,
               InterfaceGraphics::IconCellRect(kUpCell + (rows_.UpArrowLit() ? 1 : 0)), false);
  canvas_.Blit(kScrollX, kDownArrowY, parts,
               InterfaceGraphics::IconCellRect(kDownCell + (rows_.DownArrowLit() ? 1 : 0)), false);
}

}  // namespace ui
