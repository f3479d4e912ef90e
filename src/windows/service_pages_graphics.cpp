#include "windows/service_pages_graphics.h"

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/link_lines_drawing.h"
#include "windows/scroll_column_graphics.h"
#include "windows/service_pages.h"

namespace windows {
namespace {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using themes::ThemeColorSlot;
using SP = ServicePages;

}  // namespace

bool ServicePagesGraphics::IsOpen() const { return pages_.IsOpen(); }

void ServicePagesGraphics::DrawWindow() {
  const platform::Point at = pages_.Corner();
  if (const graphics::ShopGraphics* shop = gfx_.Shop(); shop && !shop->Background().IsEmpty())
    canvas_.ScreenBlit(at.x, at.y, shop->Background(), shop->BackgroundRect(), false);
  const InterfaceGraphics* ui = gfx_.Interface();
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  const int hover = pages_.HoverRow();
  if (pages_.OnTextPage()) {
    if (hover >= 0)
      canvas_.ScreenAlphaBlit(at.x + 16, at.y + SP::kLineHitTop + SP::kLineHeight * hover, parts,
                              kLineHighlight, kHighlightLevel);
  } else {
    if (hover >= 0 && hover < kHighlightedRows)
      canvas_.ScreenAlphaBlit(at.x + 16, at.y + 49 + SP::kRowHeight * hover, parts,
                              kRowHighlight, kHighlightLevel);
    const auto& rows = pages_.GetPage() == SP::kFirst ? captions_.first : captions_.choices;
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].icon > 0)
        canvas_.ScreenBlit(at.x + 22, at.y + SP::kRowTop + SP::kRowHeight * static_cast<int>(r),
                           parts, GameGraphics::IconCell(rows[r].icon), false);
  }
  ScrollColumnGraphics::Draw(canvas_, *ui,
                             {at.x + SP::kScrollLeft, at.y + SP::kUpArrow.top,
                              at.y + SP::kDownArrow.top, at.y + 60 + pages_.GetThumbPos(),
                              pages_.UpHover(), pages_.DownHover()});
}

void ServicePagesGraphics::DrawButtons() {
  const GameGraphics* game = gfx_.Game();
  if (game == nullptr) return;
  const platform::Point at = pages_.Corner();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  const int close = pages_.CloseHover() ? 1 : 0;
  if (pages_.GetPage() == SP::kFirst) {
    // Drawn 4 pixels right of its click zone.
    canvas_.ScreenBlit(at.x + 96, at.y + 252, sheet,
                       GameGraphics::ButtonCell(kCloseButtonRow, close), true);
    return;
  }
  canvas_.ScreenBlit(at.x + 144, at.y + 252, sheet,
                     GameGraphics::ButtonCell(kCloseButtonRow, close), true);
  canvas_.ScreenBlit(at.x + 48, at.y + 252, sheet,
                     GameGraphics::ButtonCell(kBackButtonRow, pages_.BackHover() ? 1 : 0), true);
}

void ServicePagesGraphics::DrawTexts() {
  const platform::Point at = pages_.Corner();
  canvas_.SetFont(kFace, kSize, theme_.GetColor(ThemeColorSlot::Dialog));
  canvas_.Text(at.x + 22, at.y + 17, pages_.Title());
  if (pages_.OnTextPage()) {
    LinkLinesDrawing::Draw(canvas_, theme_, pages_.Lines(), pages_.GetFirstLine(),
                           pages_.HoverRow(), at.x, at.y);
    return;
  }
  const auto& rows = pages_.GetPage() == SP::kFirst ? captions_.first : captions_.choices;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (rows[r].upper == 0) continue;
    const int top = at.y + SP::kRowHeight * static_cast<int>(r);
    canvas_.Text(at.x + 78, top + 54, Text(rows[r].upper));
    canvas_.Text(at.x + 78, top + 68, Text(rows[r].lower));
  }
}

}  // namespace windows
