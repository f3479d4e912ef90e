/*
 * Draws the guild window from the GuildController's state, which it only reads, in three passes
 * that the window list calls through the GameWindow interface. DrawWindow lays down the shared
 * shop background, the hovered row's light, the scroll column and a menu page's entry icons.
 * DrawButtons draws the buttons, and DrawTexts draws the title and then either the menu entries'
 * texts or a text page's lines with their second column. Every position is an offset from the
 * controller's Corner, and the page table entry for the current page decides which parts appear.
 */
#include "windows/guild_window_graphics.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/guild_controller.h"
#include "windows/service_page_drawing.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using GC = GuildController;
using SPD = ServicePageDrawing;

bool GuildWindowGraphics::IsOpen() const {
  return guild_.IsOpen();
}

void GuildWindowGraphics::DrawWindow() {
  const platform::Point at = guild_.Corner();
  // The background is skipped when the shop graphics are missing or empty; the rest of the window
  // still draws.
  if (const graphics::ShopGraphics* shop = gfx_.Shop(); shop && !shop->Background().IsEmpty())
    canvas_.ScreenBlit(at.x, at.y, shop->Background(), shop->BackgroundRect(), false);
  const InterfaceGraphics* ui = gfx_.Interface();
  // Without the interface sheets there is no light, no scroll column and no icons, but the buttons
  // and texts are drawn in their own passes.
  if (ui == nullptr) return;
  const GuildPage& page = GC::PageTable(guild_.Page());
  const std::int32_t hover = guild_.HoverRow();
  // A menu page lights at most its fifth row.
  if (!page.menu || hover <= 4) SPD::DrawHighlight(canvas_, *ui, at, page.menu, hover);
  SPD::DrawScrollColumn(canvas_, *ui, at, guild_.UpHover(), guild_.DownHover(),
                        guild_.GetThumbOffset());
  if (!page.menu) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  // Row r's icon sits 50 + 37·r below the corner, so row 2's is at corner.y + 124.
  for (std::int32_t r = 0; r < page.entryCount; ++r)
    canvas_.ScreenBlit(at.x + 22, at.y + GC::kRowTop + GC::kRowHeight * r, parts,
                       GameGraphics::IconCell(page.entries[static_cast<std::size_t>(r)].icon),
                       false);
}

void GuildWindowGraphics::DrawButtons() {
  if (const GameGraphics* game = gfx_.Game())
    SPD::DrawButtons(canvas_, *game, guild_.Corner(), guild_.Page() == 0, guild_.CloseHover(),
                     guild_.BackHover());
}

void GuildWindowGraphics::DrawTexts() {
  const platform::Point at = guild_.Corner();
  canvas_.SetFont(SPD::kFace, SPD::kSize, theme_.GetColor(themes::ThemeColorSlot::Dialog));
  canvas_.Text(at.x + 22, at.y + 17, guild_.Title());
  const GuildPage& page = GC::PageTable(guild_.Page());
  if (page.menu) {
    // The heading and the description lie 14 pixels apart inside each 37-pixel row.
    for (std::int32_t r = 0; r < page.entryCount; ++r) {
      const GuildEntry& entry = page.entries[static_cast<std::size_t>(r)];
      canvas_.Text(at.x + 78, at.y + 54 + GC::kRowHeight * r, Text(entry.heading));
      canvas_.Text(at.x + 78, at.y + 68 + GC::kRowHeight * r, Text(entry.description));
    }
    return;
  }
  SPD::DrawLines(canvas_, theme_, guild_.Lines(), guild_.GetScrollTop(), guild_.HoverRow(), at);
  // Founders added while the member list shows have no rank name beside
  // them: the column is drawn only where it has an entry.
  const std::vector<std::string>& second = guild_.SecondColumn();
  const std::size_t first = static_cast<std::size_t>(std::max(guild_.GetScrollTop(), 0));
  for (std::size_t i = first; i < second.size() && i < first + GC::kShownLines; ++i)
    canvas_.Text(at.x + kSecondColumn,
                 at.y + GC::kLineTop + GC::kLineHeight * static_cast<int>(i - first), second[i]);
}

}  // namespace windows
