#pragma once

namespace ui {

// The message board's own texts (its post rows or the open post), which the
// game windows draw; the text-box drawing calls it before the board's boxes,
// inside its own text pass.
class MsgBoardTextsService {
 public:
  virtual ~MsgBoardTextsService() = default;
  virtual void DrawMsgBoardTexts() = 0;
};

}  // namespace ui
