/*
 * Draws the help tab from the HelpController's rows and scroll state. The panel pass places the
 * thumb and the bullets of the shown rows, the text pass draws their texts, and the buttons pass
 * draws the lit arrows. Every pass returns at once while the surfaces_ hook gives no interface
 * pictures.
 */
#include "ui/help_panel_graphics.h"

#include "graphics/interface_graphics.h"
#include "ui/help_controller.h"
#include "ui/panel_canvas.h"
#include "ui/scroll_column_drawing.h"
#include "ui/shown_rows.h"

namespace ui {

using graphics::InterfaceGraphics;

bool HelpPanelGraphics::TakeRedraw() { return help_.TakeRedraw(); }

bool HelpPanelGraphics::TakeButtonsRedraw() { return help_.TakeButtonsRedraw(); }

void HelpPanelGraphics::DrawHelpPanel() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  ScrollColumnDrawing::DrawThumb(canvas_, *ui, help_.GetThumbOffset());
  // This is the same slice of rows as in DrawHelpTexts, so each bullet stands on its text's row.
  const ShownRows rows = ShownRows::Of(help_.GetFirstLine(), help_.Rows().size());
  for (std::size_t i = rows.first; i < rows.end; ++i)
    if (help_.Rows()[i].icon)
      canvas_.Blit(kIconX, kFirstRowY + kRowStep * static_cast<int>(i - rows.first),
                   ui->Surface(InterfaceGraphics::kSmallIcons),
                   InterfaceGraphics::SmallIconRect(kBulletIcon), true);
}

void HelpPanelGraphics::DrawHelpTexts() {
  if (surfaces_() == nullptr || !canvas_.BeginText()) return;
  canvas_.SetFont(kFace, kSize);
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::PanelList));
  const ShownRows rows = ShownRows::Of(help_.GetFirstLine(), help_.Rows().size());
  for (std::size_t i = rows.first; i < rows.end; ++i) {
    const HelpRow& row = help_.Rows()[i];
    canvas_.SetUnderline(row.emphasised || !row.link.empty());
    canvas_.Text(kTextX, kFirstRowY + kRowStep * static_cast<int>(i - rows.first), row.text);
    // Underlining is turned off after each row so it never carries over to the next row or to
    // later text in the block.
    canvas_.SetUnderline(false);
  }
  canvas_.EndText();
}

void HelpPanelGraphics::DrawHelpButtons() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  ScrollColumnDrawing::DrawArrows(canvas_, *ui, help_.UpHover(), help_.DownHover());
}

}  // namespace ui
