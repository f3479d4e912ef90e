#pragma once

#include <utility>

#include "platform/geometry.h"
#include "ui/msg_board_texts_service.h"
#include "windows/window_graphics_services.h"

namespace windows {

class MsgBoardController;
class MsgBoardGraphics;

// The message board's drawing: the page of its view with the hovered row's
// two highlights and the scroll column; the buttons of the view; and the
// author or the list's rows, drawn inside the board's text-box pass.
class MsgBoardWindowGraphics final : public ui::MsgBoardTextsService {
 public:
  static constexpr platform::Rect kHighlightRect{0, 405, 215, 421};
  static constexpr int kHighlightLevel = 12;
  // Rows of the button sheet.
  static constexpr int kCloseLabel = 1;
  static constexpr int kDeleteLabel = 3;
  static constexpr int kSendLabel = 4;
  static constexpr int kWriteLabel = 6;
  static constexpr int kListTitle = 272;
  static constexpr std::uint8_t kFace = 1;
  static constexpr int kSize = 8;

  MsgBoardWindowGraphics(const MsgBoardController& board, const MsgBoardGraphics& picture,
                         WindowGraphicsServices services)
      : board_(board), picture_(picture), s_(std::move(services)) {}

  void DrawMsgBoardWindow();
  void DrawMsgBoardButtons();
  // Inside the board's text-box pass, before the boxes' texts.
  void DrawMsgBoardTexts() override;

 private:
  const MsgBoardController& board_;
  const MsgBoardGraphics& picture_;
  WindowGraphicsServices s_;
};

}  // namespace windows
