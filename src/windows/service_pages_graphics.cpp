/*
 * Draws the inn's or the law office's service window from a ServicePages, reading it only through
 * its const getters. DrawWindow lays the shared background, the hover highlight, the option pages'
 * icons and the scroll column. DrawButtons adds the close and back buttons, and DrawTexts the
 * title and either the wrapped lines or the two-line captions. Each method returns early when the
 * graphics holder it needs is missing.
 */
#include "windows/service_pages_graphics.h"

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/service_page_drawing.h"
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
  // Without the shop's surfaces, or with an empty background, only the blit is skipped; the
  // interface parts still draw.
  if (const graphics::ShopGraphics* shop = gfx_.Shop(); shop && !shop->Background().IsEmpty())
    canvas_.ScreenBlit(at.x, at.y, shop->Background(), shop->BackgroundRect(), false);
  const InterfaceGraphics* ui = gfx_.Interface();
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  const int hover = pages_.HoverRow();
  if (pages_.OnTextPage()) {
    ServicePageDrawing::DrawHighlight(canvas_, *ui, at, false, hover);
  } else {
    // With no hover, HoverRow is -1, which also passes this test and goes on to DrawHighlight.
    if (hover < kHighlightedRows) ServicePageDrawing::DrawHighlight(canvas_, *ui, at, true, hover);
    const auto& rows = pages_.GetPage() == SP::kFirst ? captions_.first : captions_.choices;
    // Icons stack kRowHeight apart below kRowTop: row 1 of a window at y 15 puts its icon at y 15
    // + 50 + 37 = 102.
    for (std::size_t r = 0; r < rows.size(); ++r)
      if (rows[r].icon > 0)
        canvas_.ScreenBlit(at.x + 22, at.y + SP::kRowTop + SP::kRowHeight * static_cast<int>(r),
                           parts, GameGraphics::IconCell(rows[r].icon), false);
  }
  // The scroll column is drawn on the option pages too, not only on the text pages.
  ServicePageDrawing::DrawScrollColumn(canvas_, *ui, at, pages_.UpHover(), pages_.DownHover(),
                                       pages_.GetThumbPos());
}

void ServicePagesGraphics::DrawButtons() {
  const GameGraphics* game = gfx_.Game();
  if (game == nullptr) return;
  ServicePageDrawing::DrawButtons(canvas_, *game, pages_.Corner(), pages_.GetPage() == SP::kFirst,
                                  pages_.CloseHover(), pages_.BackHover());
}

void ServicePagesGraphics::DrawTexts() {
  const platform::Point at = pages_.Corner();
  canvas_.SetFont(ServicePageDrawing::kFace, ServicePageDrawing::kSize,
                  theme_.GetColor(ThemeColorSlot::Dialog));
  // The font and colour set above serve this title and every text below it.
  canvas_.Text(at.x + 22, at.y + 17, pages_.Title());
  if (pages_.OnTextPage()) {
    ServicePageDrawing::DrawLines(canvas_, theme_, pages_.Lines(), pages_.GetFirstLine(),
                                  pages_.HoverRow(), at);
    return;
  }
  const auto& rows = pages_.GetPage() == SP::kFirst ? captions_.first : captions_.choices;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // A row whose upper text is 0 is empty, as the law office's second first-page row; its lower
    // line is skipped with it.
    if (rows[r].upper == 0) continue;
    // Captions start 4 px below the icon's row top: the upper line at y + 54 + 37 r, the lower 14
    // px under it.
    const int top = at.y + SP::kRowHeight * static_cast<int>(r);
    canvas_.Text(at.x + 78, top + 54, Text(rows[r].upper));
    canvas_.Text(at.x + 78, top + 68, Text(rows[r].lower));
  }
}

}  // namespace windows
