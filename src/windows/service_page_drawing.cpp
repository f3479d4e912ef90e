/*
 * Holds stateless drawing steps shared by the paged service windows. Each step takes the window
 * corner and draws its parts at fixed offsets from it, and callers pass the hover indices, the
 * thumb offset and the lines on every frame.
 */
#include "windows/service_page_drawing.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/scroll_bar.h"
#include "windows/scroll_column_graphics.h"

namespace windows {
namespace {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using themes::ThemeColorSlot;

constexpr int kCloseButtonRow = 1;
constexpr int kBackButtonRow = 5;
// kLineTop is where text is drawn; kLineHitTop, used for hits and highlights, sits one pixel above
// it.
constexpr int kShownLines = 12;
constexpr int kLineHeight = 16;
constexpr int kLineTop = 48;
constexpr int kLineHitTop = 47;

}  // namespace

void ServicePageDrawing::DrawHighlight(ui::FrameCanvas& canvas,
                                       const graphics::InterfaceGraphics& ui, platform::Point at,
                                       bool rows, std::int32_t hover) {
  // A negative hover means nothing is hovered, so nothing is drawn.
  if (hover < 0) return;
  const platform::Surface& parts = ui.Surface(InterfaceGraphics::kPartsSheet);
  // Rows are ScrollBar::kRowHeight apart starting 49 below the corner, and screen lines are 16
  // apart starting at 47. Hover 2 gives 49 + 74 = 123 for a row, or 47 + 32 = 79 for a line.
  if (rows)
    canvas.ScreenAlphaBlit(at.x + 16, at.y + 49 + ScrollBar::kRowHeight * hover, parts,
                           kRowHighlight, kHighlightLevel);
  else
    canvas.ScreenAlphaBlit(at.x + 16, at.y + kLineHitTop + kLineHeight * hover, parts,
                           kLineHighlight, kHighlightLevel);
}

void ServicePageDrawing::DrawScrollColumn(ui::FrameCanvas& canvas,
                                          const graphics::InterfaceGraphics& ui, platform::Point at,
                                          bool upHover, bool downHover, std::int32_t thumbOffset) {
  // The thumb offset is measured from 60 below the corner; the arrows take their tops from
  // ScrollBar's arrow zones.
  ScrollColumnGraphics::Draw(canvas, ui,
                             {at.x + ScrollBar::kColumnLeft, at.y + ScrollBar::kUpArrow.top,
                              at.y + ScrollBar::kDownArrow.top, at.y + 60 + thumbOffset, upHover,
                              downHover});
}

void ServicePageDrawing::DrawButtons(ui::FrameCanvas& canvas, const graphics::GameGraphics& game,
                                     platform::Point at, bool menu, bool closeHover,
                                     bool backHover) {
  const platform::Surface& sheet = game.Dialog(GameGraphics::kButtonSheet);
  // A hovered button uses the second cell of its row.
  const int close = closeHover ? 1 : 0;
  // The menu page has no back button, so its close button sits alone at 96. Other pages put back
  // at 48 and close at 144.
  if (menu) {
    canvas.ScreenBlit(at.x + 96, at.y + 252, sheet,
                      GameGraphics::ButtonCell(kCloseButtonRow, close), true);
    return;
  }
  canvas.ScreenBlit(at.x + 144, at.y + 252, sheet, GameGraphics::ButtonCell(kCloseButtonRow, close),
                    true);
  canvas.ScreenBlit(at.x + 48, at.y + 252, sheet,
                    GameGraphics::ButtonCell(kBackButtonRow, backHover ? 1 : 0), true);
}

void ServicePageDrawing::DrawLines(ui::FrameCanvas& canvas, const themes::FileThemes& theme,
                                   const std::vector<std::string>& lines, std::int32_t first,
                                   std::int32_t hover, platform::Point at) {
  const std::size_t from = static_cast<std::size_t>(std::max(first, 0));
  const platform::Colour plain = theme.GetColor(ThemeColorSlot::Dialog);
  // Stops at the end of the list or after twelve lines from the first, whichever comes first.
  for (std::size_t i = from; i < lines.size() && i < from + kShownLines; ++i) {
    const std::string& line = lines[i];
    // An empty line draws nothing but still takes its slot, so the lines after it keep their
    // positions.
    if (line.empty()) continue;
    const int shown = static_cast<int>(i - from);
    const int top = at.y + kLineTop + kLineHeight * shown;
    if (line.front() == '*') {
      // The hover is compared with the screen row, not with the line index.
      canvas.SetFont(kFace, kSize,
                     theme.GetColor(shown == hover ? ThemeColorSlot::DialogLinkOver
                                                   : ThemeColorSlot::DialogLink));
      canvas.UnderlineNext();
      canvas.Text(at.x + 22, top, line.substr(1));
    } else {
      // Set on every plain line, because a link drawn before it changed the colour.
      canvas.SetFont(kFace, kSize, plain);
      canvas.Text(at.x + 22, top, line);
    }
  }
  canvas.SetFont(kFace, kSize, plain);
}

}  // namespace windows
