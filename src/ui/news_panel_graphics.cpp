/*
 * Draws the news page from the controller's rows and scroll state: the thumb and the row bullets,
 * the row texts in their own text pass, and the scroll arrows. Each draw first asks the surfaces
 * callback and returns when it yields null, and the redraw flags come straight from the
 * controller.
 */
#include "ui/news_panel_graphics.h"


#include "graphics/interface_graphics.h"
#include "ui/newslist_controller.h"
#include "ui/panel_canvas.h"
#include "ui/scroll_column_drawing.h"
#include "ui/shown_rows.h"

namespace ui {

using graphics::InterfaceGraphics;

bool NewsPanelGraphics::TakeRedraw() { return news_.TakeRedraw(); }

bool NewsPanelGraphics::TakeButtonsRedraw() { return news_.TakeButtonsRedraw(); }

void NewsPanelGraphics::DrawNewsPanel() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  ScrollColumnDrawing::DrawThumb(canvas_, *ui, news_.GetThumb());
  // Only the rows in the shown window are drawn, each at kFirstRowY plus 14 per row below the
  // first shown; the third shown row, for example, is at 378.
  const ShownRows rows = ShownRows::Of(news_.GetScrollPosition(), news_.Lines().size());
  for (std::size_t i = rows.first; i < rows.end; ++i)
    if (news_.Lines()[i].first)
      canvas_.Blit(kIconX, kFirstRowY + kRowStep * static_cast<int>(i - rows.first),
                   ui->Surface(InterfaceGraphics::kSmallIcons),
                   InterfaceGraphics::SmallIconRect(kBulletIcon), true);
}

void NewsPanelGraphics::DrawNewsTexts() {
  if (surfaces_() == nullptr || !canvas_.BeginText()) return;
  canvas_.SetFont(kFace, kSize);
  // Row texts take the theme's panel-list colour.
  canvas_.SetColour(theme_.GetColor(themes::ThemeColorSlot::PanelList));
  const ShownRows rows = ShownRows::Of(news_.GetScrollPosition(), news_.Lines().size());
  for (std::size_t i = rows.first; i < rows.end; ++i)
    canvas_.Text(kTextX, kFirstRowY + kRowStep * static_cast<int>(i - rows.first),
                 news_.Lines()[i].text);
  canvas_.EndText();
}

void NewsPanelGraphics::DrawNewsButtons() {
  const InterfaceGraphics* ui = surfaces_();
  if (ui == nullptr) return;
  // The down arrow also lights during the controller's highlight.
  ScrollColumnDrawing::DrawArrows(canvas_, *ui, news_.UpHover(),
                                  news_.DownHover() || news_.IsHighlightLit());
}

}  // namespace ui
