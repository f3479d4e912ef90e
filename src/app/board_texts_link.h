#pragma once

#include "core/service_ptr.h"
#include "ui/msg_board_texts_service.h"

namespace app {

// The board's texts for the text-box drawing, which is made long before the
// game's windows: it forwards to the board's drawing once that exists.
class BoardTextsLink final : public ui::MsgBoardTextsService {
 public:
  void Attach(ui::MsgBoardTextsService* texts) { texts_ = texts; }
  void DrawMsgBoardTexts() override {
    if (texts_) texts_->DrawMsgBoardTexts();
  }

 private:
  core::ServicePtr<ui::MsgBoardTextsService> texts_{"app::BoardTextsLink::texts_"};
};

}  // namespace app
