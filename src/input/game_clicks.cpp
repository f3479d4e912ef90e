#include "input/game_clicks.h"

#include <string>

#include "input/popup_purposes.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "windows/game_window_set.h"

namespace input {
namespace {

// A zone relative to a corner, both ends inside.
bool InZone(platform::Point p, std::int32_t cornerX, std::int32_t cornerY, std::int32_t left,
            std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return p.x >= cornerX + left && p.x <= cornerX + right && p.y >= cornerY + top &&
         p.y <= cornerY + bottom;
}

}  // namespace

void GameClicks::Sound(std::int32_t n) const {
  if (services_.playSound) services_.playSound(n);
}

void GameClicks::Redraw() const {
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

void GameClicks::MouseDown(std::int32_t x, std::int32_t y, platform::Point pointer,
                           bool otherButton) {
  if (services_.resetIdle) services_.resetIdle();
  const bool itemHeld = services_.itemHeld && services_.itemHeld();
  const bool spellHeld = services_.spellHeld && services_.spellHeld();
  if (services_.windows && services_.windows->GateOpen(itemHeld, spellHeld))
    Chain(x, y, pointer, otherButton);
  else if (services_.nothingOpen)
    services_.nothingOpen(x, y, otherButton);
  if (services_.bottomPanel) services_.bottomPanel(x, y, otherButton);
}

void GameClicks::Chain(std::int32_t x, std::int32_t y, platform::Point pointer, bool otherButton) {
  used_ = false;
  reshow_ = false;
  for (const windows::Row row : windows::kChainOrder) {
    // The re-show step lies between the question and the input box.
    if (row == windows::kInputBox && reshow_) ReshowEdits();
    if (used_ || !services_.windows->IsOpen(row)) continue;
    used_ = true;
    switch (row) {
      case windows::kMessageBox:
        MessageBox(x, y, pointer);
        break;
      case windows::kQuestion:
        Question(x, y, pointer);
        break;
      case windows::kInputBox:
        InputBox(x, y, pointer);
        break;
      case windows::kForm:
        Form(x, y, pointer);
        break;
      case windows::kAmountBox:
        AmountBox(x, y, pointer);
        break;
      default:
        Window(row, x, y, pointer, otherButton);
        break;
    }
  }
}

void GameClicks::CloseWithInput(std::uint8_t& open, bool redraw) {
  open = 0;
  if (services_.edits) services_.edits->SetInputEnabled(true);
  if (redraw) Redraw();
}

void GameClicks::ReshowEdits() {
  if (services_.popups) services_.popups->ReshowEdits();
}

void GameClicks::MessageBox(std::int32_t x, std::int32_t y, platform::Point pointer) {
  ui::GamePopups& popups = *services_.popups;
  popups.MouseDown(x, y);
  ui::GamePopups::MessageBox& box = popups.message;
  const std::int32_t bx = box.x;
  const std::int32_t by = box.y;
  // The right button, which every box shows (for two buttons, the cancel).
  if (InZone(pointer, bx, by, 184, 83, 272, 109)) {
    Sound(kCloseSound);
    CloseWithInput(box.open, true);
    reshow_ = true;
    if (box.purpose == kConnectionLostPurpose && services_.leaveGame) services_.leaveGame();
  }
  // The confirm button of a two-button box; the zone answers whatever the
  // box shows.
  if (InZone(pointer, bx, by, 90, 83, 178, 109))
    if (const auto row = FindPurpose<MessagePurposeRow>(kMessagePurposes, box.purpose))
      ConfirmMessage(*row);
}

void GameClicks::ConfirmMessage(const MessagePurposeRow& row) {
  CloseWithInput(services_.popups->message.open, row.redraw);
  if (row.reshow) reshow_ = true;
  if (row.sound) Sound(kCloseSound);
  switch (row.action) {
    case MessageAction::kLeaveGame:
      if (services_.leaveGame) services_.leaveGame();
      break;
  }
}

void GameClicks::Question(std::int32_t x, std::int32_t y, platform::Point pointer) {
  reshow_ = false;
  ui::GamePopups& popups = *services_.popups;
  popups.MouseDown(x, y);
  ui::GamePopups::Question& box = popups.question;
  if (InZone(pointer, box.x, box.y, 184, 147, 272, 173)) {
    Sound(kCloseSound);
    CloseWithInput(box.open, true);
    reshow_ = true;
  }
  // The confirm zone (x + 90..178) acts by the question's purpose; no
  // purpose has a row yet, and the question then stays open.
}

void GameClicks::InputBox(std::int32_t x, std::int32_t y, platform::Point pointer) {
  ui::GamePopups& popups = *services_.popups;
  popups.MouseDown(x, y);
  const ui::GamePopups::InputBox& box = popups.input;
  // Confirm: a purpose without an action closes the box like one whose
  // action showed no notice.
  const bool confirm = InZone(pointer, box.x, box.y, 41, 103, 129, 129);
  const bool cancel = InZone(pointer, box.x, box.y, 134, 103, 222, 129);
  if (!confirm && !cancel) return;
  Sound(kCloseSound);
  if (confirm && services_.confirmInput) {
    const std::string typed = services_.edits ? services_.edits->GetText(ui::kInputBoxEdit) : "";
    const std::optional<bool> closes = services_.confirmInput(box.purpose, typed);
    if (closes && !*closes) return;
  }
  popups.CloseInputBox();
}

void GameClicks::Form(std::int32_t x, std::int32_t y, platform::Point pointer) {
  ui::GamePopups& popups = *services_.popups;
  popups.MouseDown(x, y);
  const ui::GamePopups::Form& form = popups.form;
  const std::int32_t d = ui::GamePopups::FormShortening(form.count);
  if (InZone(pointer, form.x, form.y, 166, 194 - d, 254, 220 - d)) {
    if (services_.edits) services_.edits->SetVisible(ui::kAmountBoxEdit, true);
    Sound(kCloseSound);
    popups.CloseForm();
    Redraw();
  } else if (InZone(pointer, form.x, form.y, 73, 194 - d, 161, 220 - d)) {
    // What the player typed goes back into the fields; the purpose acts on
    // them (no purpose has a row yet, and the form stays open).
    popups.StoreFormPage();
  }
}

void GameClicks::CloseAmountBox() {
  if (services_.amountBoxClosed) services_.amountBoxClosed();
  services_.popups->amount.open = 0;
  if (ui::Edits* edits = services_.edits) {
    edits->Remove(ui::kAmountBoxEdit);
    edits->Focus(ui::kChatLineBox);
    edits->SetInputEnabled(true);
  }
  Redraw();
}

void GameClicks::AmountBox(std::int32_t x, std::int32_t y, platform::Point pointer) {
  ui::GamePopups& popups = *services_.popups;
  popups.MouseDown(x, y);
  const ui::GamePopups::AmountBox& box = popups.amount;
  if (InZone(pointer, box.x, box.y, 60, 125, 148, 151)) {
    // Nothing is confirmed while the box is empty; the amount's purpose
    // acts (no purpose has a row yet) and the box closes.
    const std::string typed = services_.edits ? services_.edits->GetText(ui::kAmountBoxEdit) : "";
    if (!typed.empty()) CloseAmountBox();
  } else if (InZone(pointer, box.x, box.y, 153, 125, 241, 151)) {
    Sound(kCloseSound);
    CloseAmountBox();
  }
}

void GameClicks::Window(windows::Row row, std::int32_t x, std::int32_t y, platform::Point pointer,
                        bool otherButton) {
  windows::WindowController* window = services_.windows->Window(row);
  window->MouseDown(x, y, otherButton);
  const std::optional<platform::Rect> zone = window->CloseZone();
  const platform::Point corner = window->Corner();
  if (zone &&
      InZone(pointer, corner.x, corner.y, zone->left, zone->top, zone->right, zone->bottom)) {
    Sound(kCloseSound);
    window->Close();
  }
}

}  // namespace input
