/*
 * Draws the information window from the MemoController and the prebuilt MemoPicture. DrawWindow
 * lays the background, the picture on item and NPC pages, the lit row and the list parts.
 * DrawButtons adds the close button, and DrawTexts writes the title and the visible labelled
 * lines. Shared layout and drawing helpers come from LabelledPageGraphics.
 */
#include "windows/memo_window_graphics.h"

#include <algorithm>

#include "graphics/gfx_controller.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/labelled_list.h"
#include "windows/labelled_page_graphics.h"
#include "windows/memo_controller.h"
#include "windows/memo_picture.h"

namespace windows {

using P = LabelledPageGraphics;

bool MemoWindowGraphics::IsOpen() const { return memo_.IsOpen(); }

void MemoWindowGraphics::DrawWindow() {
  const platform::Point at = memo_.Corner();
  if (const graphics::ShopGraphics* holder = gfx_.Shop())
    canvas_.ScreenBlit(at.x, at.y, holder->Background(), holder->BackgroundRect(), false);
  const std::int32_t first = memo_.GetFirstLine();
  // The picture is drawn only while the first shown line is 0 to 5, that is, within
  // kPictureRowsShown.
  if (memo_.GetPageKind() != MemoController::kTextPage && first >= 0 &&
      first < MemoController::kPictureRowsShown) {
    const platform::Surface& picture = picture_.Surface();
    // The source starts kRowHeight * first rows down, so the picture moves up one row height per
    // scrolled line. With first at 2, two row heights of it are cut off.
    canvas_.ScreenBlit(at.x + kPictureLeft, at.y + kPictureTop, picture,
                       {0, LabelledList::kRowHeight * first, picture.Width(), picture.Height()},
                       true);
  }
  const std::int32_t row = memo_.HoverRow();
  P::DrawListParts(canvas_, gfx_.Interface(),
                   {at, memo_.RowHighlighted(row) ? row : -1, memo_.UpHover(), memo_.DownHover(),
                    memo_.GetThumbPos()});
}

void MemoWindowGraphics::DrawButtons() {
  P::DrawCloseButton(canvas_, gfx_.Game(), memo_.Corner(), memo_.CloseHover());
}

void MemoWindowGraphics::DrawTexts() {
  const platform::Point at = memo_.Corner();
  canvas_.SetFont(P::kFace, P::kSize, theme_.GetColor(themes::ThemeColorSlot::Dialog));
  canvas_.Text(at.x + P::kTitleAt.x, at.y + P::kTitleAt.y, memo_.Title());
  const auto first = static_cast<std::size_t>(std::max(memo_.GetFirstLine(), 0));
  // At most kRows lines are drawn from the first shown line; a short page stops at its end.
  const std::size_t end =
      std::min(memo_.Labels().size(), first + static_cast<std::size_t>(LabelledList::kRows));
  for (std::size_t i = first; i < end; ++i) {
    // A line without a label shows nothing, whatever its value.
    if (memo_.Labels()[i].empty()) continue;
    const int row = static_cast<int>(i - first);
    canvas_.Text(at.x + P::kTextLeft, at.y + P::kTextTop + LabelledList::kRowHeight * row,
                 memo_.Labels()[i]);
    P::DrawValue(canvas_, at, row, memo_.Values()[i]);
  }
}

}  // namespace windows
