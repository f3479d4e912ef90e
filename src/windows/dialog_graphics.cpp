/*
 * Draws the NPC dialog window from the state a DialogController holds, reading it only through its
 * accessors. DrawDialogWindow lays the background picture at the controller's corner, then adds
 * the list icon, the hovered-row highlight and the scroll column from the interface parts sheet.
 * DrawDialogButtons draws the buttons from the game button sheet, and DrawDialogTexts writes the
 * caption and the visible rows. Every position is an offset from Corner(), so a moved window
 * redraws in place with no change here.
 */
#include "windows/dialog_graphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/dialog_controller.h"
#include "windows/scroll_column_graphics.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using themes::ThemeColorSlot;

void DialogGraphics::DrawDialogWindow() {
  const platform::Point at = dialog_.Corner();
  // The background is drawn before the interface pictures are looked up, so it still shows when
  // they are unavailable.
  background_.Draw(s_.canvas, at);
  const InterfaceGraphics* ui = s_.interfacePictures ? s_.interfacePictures() : nullptr;
  if (ui == nullptr) return;
  const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
  if (dialog_.HasSeveralEntries())
    s_.canvas.ScreenBlit(at.x + kListIconAt.x, at.y + kListIconAt.y, parts, kListIconRect, false);
  // A negative HoverRow means no row is hovered; otherwise the highlight sits kFirstRowTop plus
  // one kRowHeight per row below the corner, so row 2 is two row heights lower than row 0.
  if (dialog_.HoverRow() >= 0)
    s_.canvas.ScreenAlphaBlit(
        at.x + 16,
        at.y + DialogController::kFirstRowTop + DialogController::kRowHeight * dialog_.HoverRow(),
        parts, kHighlightRect, kHighlightLevel);
  // The thumb's y is the corner's y plus 60 plus GetThumbPos(), so a thumb position of 0 puts it
  // 60 pixels below the corner.
  ScrollColumnGraphics::Draw(
      s_.canvas, *ui,
      {at.x + DialogController::kUpArrow.left, at.y + DialogController::kUpArrow.top,
       at.y + DialogController::kDownArrow.top, at.y + 60 + dialog_.GetThumbPos(),
       dialog_.UpHover(), dialog_.DownHover()});
}

void DialogGraphics::DrawDialogButtons() {
  const GameGraphics* game = s_.gamePictures ? s_.gamePictures() : nullptr;
  if (game == nullptr) return;
  const platform::Point at = dialog_.Corner();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  // In list view the left button is skipped, and the right button always shows the close label.
  if (!dialog_.ListView())
    s_.canvas.ScreenBlit(at.x + 89, at.y + 152, sheet,
                         GameGraphics::ButtonCell(dialog_.LeftLabel(), dialog_.LeftHover() ? 1 : 0),
                         true);
  // ButtonCell takes 1 for a hovered button and 0 otherwise, choosing the cell of the sheet to
  // blit.
  const int right = dialog_.ListView() ? DialogController::kCloseLabel : dialog_.RightLabel();
  s_.canvas.ScreenBlit(at.x + 183, at.y + 152, sheet,
                       GameGraphics::ButtonCell(right, dialog_.RightHover() ? 1 : 0), true);
}

void DialogGraphics::DrawDialogTexts() {
  const platform::Point at = dialog_.Corner();
  const platform::Colour plain = s_.theme.GetColor(ThemeColorSlot::Dialog);
  const platform::Colour link = s_.theme.GetColor(ThemeColorSlot::DialogLink);
  s_.canvas.SetFont(kFace, kSize, plain);
  const bool list = dialog_.ListView();
  // In list view the caption is language text kListCaption, or empty without a text service;
  // otherwise it is the NPC's name, a dash and the quest title.
  s_.canvas.Text(at.x + 22, at.y + 17,
                 list ? (s_.text ? s_.text(kListCaption) : std::string())
                      : dialog_.NpcName() + " - " + dialog_.QuestTitle());
  const std::vector<std::string>& rows = list ? dialog_.Entries() : dialog_.Lines();
  // A negative first line is read as 0. The end stops kRows past it or at the rows' size, so a
  // short list draws fewer rows and an empty one none.
  const std::size_t first = static_cast<std::size_t>(std::max(dialog_.GetFirstLine(), 0));
  const std::size_t end = std::min(rows.size(), first + DialogController::kRows);
  for (std::size_t i = first; i < end; ++i) {
    // Rows are counted from the first shown one, so it always sits 48 pixels below the corner.
    const int y = at.y + 48 + DialogController::kRowHeight * static_cast<int>(i - first);
    const std::string& row = rows[i];
    // Only in the dialog view, a row starting with '*' is a link: link colour, underlined, mark
    // removed. The plain font is restored afterwards so the rows after it stay plain.
    if (!list && !row.empty() && row.front() == '*') {
      s_.canvas.SetFont(kFace, kSize, link);
      s_.canvas.UnderlineNext();
      s_.canvas.Text(at.x + 22, y, row.substr(1));
      s_.canvas.SetFont(kFace, kSize, plain);
    } else {
      s_.canvas.Text(at.x + 22, y, row);
    }
  }
}

}  // namespace windows
