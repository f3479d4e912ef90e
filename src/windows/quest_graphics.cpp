/*
 * Draws the quest book from what QuestController exposes. The window pass lays down the shared
 * board picture, the hover highlight, the icons of each shown row and the scroll column. The
 * button pass draws the page and close buttons, and the text pass draws the title and the row
 * texts. Both list passes show at most twelve rows, starting at the controller's first line, taken
 * from the names or the history. The window and button passes stop early without interface or game
 * pictures; the text pass needs neither.
 */
#include "windows/quest_graphics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/game_graphics.h"
#include "graphics/interface_graphics.h"
#include "themes/file_themes.h"
#include "ui/frame_canvas.h"
#include "windows/msg_board_graphics.h"
#include "windows/quest_controller.h"
#include "windows/scroll_column_graphics.h"

namespace windows {

using graphics::GameGraphics;
using graphics::InterfaceGraphics;

namespace {

// The shown rows of a list: its first and end index.
std::pair<std::size_t, std::size_t> Shown(const QuestController& quests, std::size_t size) {
  const std::size_t first = static_cast<std::size_t>(std::max(quests.GetFirstLine(), 0));
  return {first, std::min(size, first + QuestController::kRows)};
}

// Each row sits kRowHeight lower per place after the first shown row. For example, first 10, row
// 12 and top 47 gives corner y + 47 + 32.
int RowY(const QuestController& quests, std::size_t row, std::size_t first, int top) {
  return quests.Corner().y + top + QuestController::kRowHeight * static_cast<int>(row - first);
}

}  // namespace

void QuestGraphics::DrawQuestWindow() {
  const platform::Point at = quests_.Corner();
  const platform::Surface& board = board_.Picture();
  // While the board picture is empty the background is skipped, but everything else still draws.
  if (!board.IsEmpty())
    s_.canvas.ScreenBlit(at.x, at.y, board, MsgBoardGraphics::PageRect(0), false);
  const InterfaceGraphics* ui = s_.interfacePictures ? s_.interfacePictures() : nullptr;
  if (ui == nullptr) return;
  // The hover row is a screen row, so it is placed from the first row's top without the scroll.
  // The highlight is laid at two points across the row.
  if (quests_.HoverRow() >= 0) {
    const int y =
        at.y + QuestController::kFirstRowTop + QuestController::kRowHeight * quests_.HoverRow();
    const platform::Surface& parts = ui->Surface(InterfaceGraphics::kPartsSheet);
    s_.canvas.ScreenAlphaBlit(at.x + 16, y, parts, kHighlightRect, kHighlightLevel);
    s_.canvas.ScreenAlphaBlit(at.x + 231, y, parts, kHighlightRect, kHighlightLevel);
  }
  const platform::Surface& icons = ui->Surface(InterfaceGraphics::kIconGrid);
  const bool progress = quests_.ShownPage() == QuestController::kProgress;
  const std::vector<std::string>& rows = progress ? quests_.Names() : quests_.History();
  const auto [first, end] = Shown(quests_, rows.size());
  for (std::size_t i = first; i < end; ++i) {
    if (rows[i].empty()) continue;
    const int y = RowY(quests_, i, first, QuestController::kFirstRowTop);
    // The step kind's cell is its icon + 1, so icon 0 takes cell 1 and icon 3 takes cell 4.
    if (progress) {
      s_.canvas.ScreenBlit(at.x + 22, y, icons, IconCell(0, 0), true);
      s_.canvas.ScreenBlit(at.x + 167, y, icons, IconCell(quests_.QuestOfLine(i).icon + 1, 0),
                           true);
      s_.canvas.ScreenBlit(at.x + 352, y, icons, IconCell(0, 1), true);
    } else {
      s_.canvas.ScreenBlit(at.x + 22, y, icons, IconCell(5, 0), true);
      s_.canvas.ScreenBlit(at.x + 290, y, icons, IconCell(0, 1), true);
    }
  }
  // The thumb is drawn 60 below the corner plus its position. The arrows are placed from the
  // controller's arrow rectangles.
  ScrollColumnGraphics::Draw(
      s_.canvas, *ui,
      {at.x + QuestController::kUpArrow.left, at.y + QuestController::kUpArrow.top,
       at.y + QuestController::kDownArrow.top, at.y + 60 + quests_.GetThumbPos(), quests_.UpHover(),
       quests_.DownHover()});
}

void QuestGraphics::DrawQuestButtons() {
  const GameGraphics* game = s_.gamePictures ? s_.gamePictures() : nullptr;
  if (game == nullptr) return;
  const platform::Point at = quests_.Corner();
  const platform::Surface& sheet = game->Dialog(GameGraphics::kButtonSheet);
  // The page button's label follows the shown page, and hover picks the button's second cell.
  const int page =
      quests_.ShownPage() == QuestController::kProgress ? kProgressPageLabel : kHistoryPageLabel;
  s_.canvas.ScreenBlit(at.x + 288, at.y + 252, sheet,
                       GameGraphics::ButtonCell(page, quests_.PageHover() ? 1 : 0), true);
  s_.canvas.ScreenBlit(at.x + 380, at.y + 252, sheet,
                       GameGraphics::ButtonCell(kCloseLabel, quests_.CloseHover() ? 1 : 0), true);
}

void QuestGraphics::DrawQuestTexts() {
  const platform::Point at = quests_.Corner();
  s_.canvas.SetFont(kFace, kSize, s_.theme.GetColor(themes::ThemeColorSlot::Dialog));
  s_.canvas.Text(at.x + 20, at.y + 15, quests_.Title());
  const auto text = [this](int n) { return s_.text ? s_.text(n) : std::string(); };
  const bool progress = quests_.ShownPage() == QuestController::kProgress;
  const std::vector<std::string>& rows = progress ? quests_.Names() : quests_.History();
  // Only an empty progress page gets the empty-book text; an empty history simply shows no rows.
  if (progress && rows.empty()) {
    s_.canvas.Text(at.x + 24, at.y + 48, text(kEmptyBook));
    return;
  }
  const auto [first, end] = Shown(quests_, rows.size());
  for (std::size_t i = first; i < end; ++i) {
    if (rows[i].empty()) continue;
    // Texts sit at 48, one pixel below the icons at 47.
    const int y = RowY(quests_, i, first, 48);
    s_.canvas.Text(at.x + 42, y, rows[i]);
    if (progress) {
      const QuestController::Quest& quest = quests_.QuestOfLine(i);
      s_.canvas.Text(at.x + 187, y, quest.step);
      s_.canvas.Text(at.x + 372, y, quest.progress);
    } else {
      s_.canvas.Text(at.x + 310, y, text(kDoneText));
    }
  }
}

}  // namespace windows
