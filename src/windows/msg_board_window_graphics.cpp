/*
 * Draws the message board from the controller's state without changing it: first the page for its
 * view with the hovered row's highlight and the scroll column, then the action and close buttons,
 * then, inside the text-box pass, the author or the list's title and rows. A missing picture,
 * interface sheet, game sheet or text hook drops only the parts that need it.
 */
#include "windows/msg_board_window_graphics.h"

#include <algorithm>
#include <string>

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "protocol/text_services.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/msg_board_controller.h"
#include "windows/msg_board_graphics.h"
#include "windows/scroll_column_graphics.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;
using Board = MsgBoardController;

void MsgBoardWindowGraphics::DrawMsgBoardWindow() {
  const platform::Point at = board_.Corner();
  const bool list = board_.GetMode() == Board::kList;
  const platform::Surface& picture = picture_.Picture();
  // The list uses the picture's top page, and the read and writer views use the one below it; an
  // empty picture leaves the window drawn without it.
  if (!picture.IsEmpty())
    s_.canvas.ScreenBlit(at.x, at.y, picture, MsgBoardGraphics::PageRect(list ? 0 : 1), false);
  const InterfaceGraphics* ui = s_.interfacePictures ? s_.interfacePictures() : nullptr;
  if (ui == nullptr) return;
  if (board_.HoverRow() >= 0) {
    // Rows are 16 pixels tall and start 47 below the corner, so hover row 2 puts the highlight at
    // y 79 from the corner.
    const int y = at.y + Board::kFirstRowTop + Board::kRowHeight * board_.HoverRow();
    const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
    // The 215-wide highlight is laid twice, at 16 and 231, so together they cover one 430-pixel
    // row.
    s_.canvas.ScreenAlphaBlit(at.x + 16, y, parts, kHighlightRect, kHighlightLevel);
    s_.canvas.ScreenAlphaBlit(at.x + 231, y, parts, kHighlightRect, kHighlightLevel);
  }
  const platform::Rect up = list ? Board::kListUp : Board::kReadUp;
  // The thumb is drawn at its offset below this top, which is 30 lower in the read view, just as
  // its up arrow is.
  const int thumbTop = list ? 60 : 90;
  ScrollColumnGraphics::Draw(s_.canvas, *ui,
                             {at.x + up.left, at.y + up.top, at.y + Board::kDown.top,
                              at.y + thumbTop + board_.GetThumbOffset(), board_.UpHover(),
                              board_.DownHover()});
}

void MsgBoardWindowGraphics::DrawMsgBoardButtons() {
  const GameGraphics* game = s_.gamePictures ? s_.gamePictures() : nullptr;
  if (game == nullptr) return;
  const platform::Point at = board_.Corner();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  int action = -1;
  switch (board_.GetMode()) {
    case Board::kList:
      action = kWriteLabel;
      break;
    case Board::kRead:
      // Only a player with privilege above 0 gets the delete button; otherwise the read view shows
      // the close button alone.
      if (board_.CanDelete()) action = kDeleteLabel;
      break;
    case Board::kWriter:
      action = kSendLabel;
      break;
  }
  if (action >= 0)
    s_.canvas.ScreenBlit(at.x + 284, at.y + 252, sheet,
                         GameGraphics::ButtonCell(action, board_.ActionHover() ? 1 : 0), true);
  s_.canvas.ScreenBlit(at.x + 380, at.y + 252, sheet,
                       GameGraphics::ButtonCell(kCloseLabel, board_.CloseHover() ? 1 : 0), true);
}

void MsgBoardWindowGraphics::DrawMsgBoardTexts() {
  if (!board_.IsOpen()) return;
  const platform::Point at = board_.Corner();
  s_.canvas.SetFont(kFace, kSize, s_.theme.GetColor(themes::ThemeColorSlot::Dialog));
  if (board_.GetMode() != Board::kList) {
    s_.canvas.Text(at.x + 149, at.y + 15, protocol::TextServices::Capitalize(board_.Author()));
    return;
  }
  s_.canvas.Text(at.x + 18, at.y + 15, s_.text ? s_.text(kListTitle) : std::string());
  const auto& posts = board_.Posts();
  // A negative scroll top counts as 0, and at most 12 rows are drawn: 20 posts with top 10 draw
  // posts 10 to 19.
  const std::size_t first = static_cast<std::size_t>(std::max(board_.GetScrollTop(), 0));
  const std::size_t end = std::min(posts.size(), first + Board::kRows);
  for (std::size_t i = first; i < end; ++i) {
    // Text sits one pixel below the highlight's row top.
    const int y = at.y + 48 + Board::kRowHeight * static_cast<int>(i - first);
    s_.canvas.Text(at.x + 22, y, protocol::TextServices::Capitalize(posts[i].author));
    s_.canvas.Text(at.x + 138, y, posts[i].subject);
  }
}

}  // namespace windows
