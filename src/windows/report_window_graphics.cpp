/*
 * Draws the report window from the controller's state in three passes: the background and list
 * parts, then the close button, then the title and the visible lines. It only reads, and it places
 * every part at the window corner plus a LabelledPageGraphics offset.
 */
#include "windows/report_window_graphics.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/labelled_list.h"
#include "windows/labelled_page_graphics.h"
#include "windows/report_controller.h"

namespace windows {

using P = LabelledPageGraphics;
using themes::ThemeColorSlot;

bool ReportWindowGraphics::IsOpen() const { return report_.IsOpen(); }

void ReportWindowGraphics::DrawWindow() {
  const platform::Point at = report_.Corner();
  // Without shop graphics the background is skipped, but the list parts are still drawn.
  if (const graphics::ShopGraphics* holder = gfx_.Shop())
    canvas_.ScreenBlit(at.x, at.y, holder->AltBackground(), holder->AltBackgroundRect(), false);
  P::DrawListParts(canvas_, gfx_.Interface(),
                   {at, report_.HoverRow(), report_.UpHover(), report_.DownHover(),
                    report_.GetThumbPos()});
}

void ReportWindowGraphics::DrawButtons() {
  P::DrawCloseButton(canvas_, gfx_.Game(), report_.Corner(), report_.CloseHover());
}

void ReportWindowGraphics::DrawTexts() {
  const platform::Point at = report_.Corner();
  const platform::Colour plain = theme_.GetColor(ThemeColorSlot::Dialog);
  canvas_.SetFont(P::kFace, P::kSize, plain);
  canvas_.Text(at.x + P::kTitleAt.x, at.y + P::kTitleAt.y, report_.Title());
  // A negative first line counts as 0. The end stops at the label count, so a list shorter than
  // kRows draws only the lines it has.
  const auto first = static_cast<std::size_t>(std::max(report_.GetFirstLine(), 0));
  const std::size_t end =
      std::min(report_.Labels().size(), first + static_cast<std::size_t>(LabelledList::kRows));
  for (std::size_t i = first; i < end; ++i) {
    const std::string& line = report_.Labels()[i];
    const int row = static_cast<int>(i - first);
    // For example, first 3 and i 5 give row 2, which is drawn two row heights below kTextTop.
    const int y = at.y + P::kTextTop + LabelledList::kRowHeight * row;
    // Only a line's own first character marks it: a wrapped link's further
    // lines are plain.
    if (!line.empty() && line.front() == ReportController::kLinkMark) {
      canvas_.SetFont(P::kFace, P::kSize,
                      theme_.GetColor(row == report_.HoverRow() ? ThemeColorSlot::DialogLinkOver
                                                                : ThemeColorSlot::DialogLink));
      canvas_.UnderlineNext();
      canvas_.Text(at.x + P::kTextLeft, y, line.substr(1));
      // Restored so the next plain line and the values do not keep the link colour.
      canvas_.SetFont(P::kFace, P::kSize, plain);
    } else if (!line.empty()) {
      canvas_.Text(at.x + P::kTextLeft, y, line);
    }
    // Drawn for empty lines too, so a blank label can still show its value.
    P::DrawValue(canvas_, at, row, report_.Values()[i]);
  }
}

}  // namespace windows
