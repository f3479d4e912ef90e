/*
 * Fills the board window from the message's whole text and reports the board as opened.
 */
#include "dispatch/board_messages.h"

#include "windows/msg_board_controller.h"

namespace dispatch {

void BoardMessages::Board13(const DispatchServices& s, const Message& m) {
  if (windows::MsgBoardController* board = s.serviceNpcs.board) {
    // Buttons and posts are cleared first, so no entry of an earlier board remains.
    board->ClearButtons();
    board->ClearPosts();
    board->SetPosts(m.fields.Text());
    board->Open(-1);
  }
  // The status line is set even when there is no board window.
  if (s.interfaceController)
    s.interfaceController->SetStatusMessage(kStatusKind, s.text ? s.text(kOpenedText) : "");
}

void BoardMessages::Board8(const DispatchServices& s, const Message& m) {
  if (windows::MsgBoardController* board = s.serviceNpcs.board) board->ShowPost(m.fields.Text());
}

}  // namespace dispatch
