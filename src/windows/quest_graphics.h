#pragma once

#include <utility>

#include "platform/geometry.h"
#include "windows/window_graphics_services.h"

namespace windows {

class MsgBoardGraphics;
class QuestController;

// The quest book's drawing on the first page of the message board's
// picture: the hovered row's two highlights, each row's three small icons,
// the scroll column; the page and close buttons; the title and the rows'
// texts.
class QuestGraphics {
 public:
  // The parts sheet's row highlight and its blend level.
  static constexpr platform::Rect kHighlightRect{0, 405, 215, 421};
  static constexpr int kHighlightLevel = 12;
  // Rows of the button sheet.
  static constexpr int kProgressPageLabel = 8;
  static constexpr int kHistoryPageLabel = 9;
  static constexpr int kCloseLabel = 4;
  // Language texts: the empty book, the history rows' mark.
  static constexpr int kEmptyBook = 407;
  static constexpr int kDoneText = 409;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  // A 15x15 cell of the small icon sheet.
  static constexpr platform::Rect IconCell(int column, int row) {
    return {15 * column, 15 * row, 15 * column + 15, 15 * row + 15};
  }

  QuestGraphics(const QuestController& quests, const MsgBoardGraphics& board,
                WindowGraphicsServices services)
      : quests_(quests), board_(board), s_(std::move(services)) {}

  void DrawQuestWindow();
  void DrawQuestButtons();
  // Inside a window text block.
  void DrawQuestTexts();

 private:
  const QuestController& quests_;
  const MsgBoardGraphics& board_;
  WindowGraphicsServices s_;
};

}  // namespace windows
