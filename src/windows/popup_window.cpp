/*
 * Routes each window call of a popup to the part that serves its row. The open state comes from
 * that popup's open flag in the shared popups. Each drawing pass goes to the matching
 * PopupGraphics method. A row other than the five popup rows reads as closed and draws nothing.
 * Only the form draws text boxes, through a hook that may be empty.
 */
#include "windows/popup_window.h"

#include "ui/game_popups.h"
#include "windows/popup_graphics.h"

namespace windows {

using Row = ui::GameWindows::Row;

// Any non-zero flag counts as open. The default case keeps a row outside the five popups from ever
// showing.
bool PopupWindow::IsOpen() const {
  switch (row_) {
    case Row::kMessageBox:
      return popups_.message.open != 0;
    case Row::kQuestion:
      return popups_.question.open != 0;
    case Row::kInputBox:
      return popups_.input.open != 0;
    case Row::kAmountBox:
      return popups_.amount.open != 0;
    case Row::kForm:
      return popups_.form.open != 0;
    default:
      return false;
  }
}

void PopupWindow::DrawWindow() {
  switch (row_) {
    case Row::kMessageBox:
      return graphics_.DrawMessageBoxWindow();
    case Row::kQuestion:
      return graphics_.DrawQuestionWindow();
    case Row::kInputBox:
      return graphics_.DrawInputBoxWindow();
    case Row::kAmountBox:
      // The amount box has no separate window method: its panel, its purpose's picture and its
      // knob are all drawn by this one call.
      return graphics_.DrawAmountBox();
    case Row::kForm:
      return graphics_.DrawFormWindow();
    default:
      return;
  }
}

void PopupWindow::DrawButtons() {
  switch (row_) {
    case Row::kMessageBox:
      return graphics_.DrawMessageBoxButtons();
    case Row::kQuestion:
      return graphics_.DrawQuestionButtons();
    case Row::kInputBox:
      return graphics_.DrawInputBoxButtons();
    case Row::kAmountBox:
      return graphics_.DrawAmountBoxButtons();
    case Row::kForm:
      return graphics_.DrawFormButtons();
    default:
      return;
  }
}

void PopupWindow::DrawTexts() {
  switch (row_) {
    case Row::kMessageBox:
      return graphics_.DrawMessageBoxTexts();
    case Row::kQuestion:
      return graphics_.DrawQuestionTexts();
    case Row::kInputBox:
      return graphics_.DrawInputBoxTexts();
    case Row::kAmountBox:
      return graphics_.DrawAmountBoxTexts();
    case Row::kForm:
      return graphics_.DrawFormTexts();
    default:
      return;
  }
}

// Other rows have no text boxes, and an empty hook skips the form's as well.
void PopupWindow::DrawEdits() {
  if (row_ == Row::kForm && drawFormEdits_) drawFormEdits_();
}

}  // namespace windows
