/*
 * Routes a mouse press on the game screen to the first open popup or window in the chain order.
 * MouseDown resets the idle count and, when the window set's gate allows it, walks the chain. Each
 * popup checks its button zones relative to its own corner, and its confirm buttons look up the
 * purpose's action in PopupConfirms. The used_ and reshow_ flags last for one walk of the chain
 * only. The bottom panel sees every click after that.
 */
#include "input/game_clicks.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "input/popup_confirms.h"
#include "ui/edits.h"
#include "ui/game_popups.h"
#include "windows/game_window_set.h"

namespace input {
namespace {

// A zone relative to a corner, both ends inside.
bool InZone(platform::Point p, std::int32_t cornerX, std::int32_t cornerY, std::int32_t left,
            std::int32_t top, std::int32_t right, std::int32_t bottom) {
  // Both edges count. With the corner at x 100, the zone 184..272 covers x 284 through 372.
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
  // The gate takes into account whether an item or a spell is held. When it stays shut, the click
  // goes to nothingOpen instead of any popup.
  if (services_.windows && services_.windows->GateOpen(itemHeld, spellHeld))
    Chain(x, y, pointer, otherButton);
  else if (services_.nothingOpen)
    services_.nothingOpen(x, y, otherButton);
  // The bottom panel is offered every click, whatever the chain did with it.
  if (services_.bottomPanel) services_.bottomPanel(x, y, otherButton);
}

void GameClicks::Chain(std::int32_t x, std::int32_t y, platform::Point pointer, bool otherButton) {
  // Both flags are reset for each click. used_ lets only the first open row in the chain order
  // take the click.
  used_ = false;
  reshow_ = false;
  for (const windows::Row row : windows::kChainOrder) {
    // The re-show step lies between the question and the input box.
    if (row == windows::kInputBox && reshow_) ReshowEdits();
    // The loop keeps going after a row has been used, so the re-show step can still run when an
    // earlier box asked for it.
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
        // Every row other than the five popups is an ordinary window, which handles its own press
        // and its close zone.
        Window(row, x, y, pointer, otherButton);
        break;
    }
  }
}

// Clears the popup's open flag through the reference, so callers pass the box's own field.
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
    // Dismissing a lost-connection box also leaves the game.
    if (box.purpose == kConnectionLostPurpose && services_.leaveGame) services_.leaveGame();
  }
  // The confirm button of a two-button box; the zone answers whatever the
  // box shows. A purpose without an action leaves the box open.
  if (InZone(pointer, bx, by, 90, 83, 178, 109) && services_.confirms)
    if (const PopupConfirms::BoxAction* action = services_.confirms->Message(box.purpose))
      if (const std::optional<PopupClose> close = (*action)()) CloseConfirmed(box.open, *close);
}

// Applies an action's PopupClose. The box always closes; re-enabling input, the redraw, the
// re-show and the close sound each follow their own flag.
void GameClicks::CloseConfirmed(std::uint8_t& open, const PopupClose& close) {
  open = 0;
  if (close.enableInput && services_.edits) services_.edits->SetInputEnabled(true);
  if (close.redraw) Redraw();
  if (close.reshow) reshow_ = true;
  if (close.sound) Sound(kCloseSound);
}

void GameClicks::Question(std::int32_t x, std::int32_t y, platform::Point pointer) {
  // The question starts without a re-show; only its own close button asks for one.
  reshow_ = false;
  ui::GamePopups& popups = *services_.popups;
  popups.MouseDown(x, y);
  ui::GamePopups::Question& box = popups.question;
  if (InZone(pointer, box.x, box.y, 184, 147, 272, 173)) {
    Sound(kCloseSound);
    CloseWithInput(box.open, true);
    reshow_ = true;
  }
  // The confirm zone acts by the question's purpose; without an action the
  // question stays open.
  if (InZone(pointer, box.x, box.y, 90, 147, 178, 173) && services_.confirms)
    if (const PopupConfirms::BoxAction* action = services_.confirms->Question(box.purpose))
      if (const std::optional<PopupClose> close = (*action)()) CloseConfirmed(box.open, *close);
}

void GameClicks::InputBox(std::int32_t x, std::int32_t y, platform::Point pointer) {
  ui::GamePopups& popups = *services_.popups;
  popups.MouseDown(x, y);
  const ui::GamePopups::InputBox& box = popups.input;
  // Confirm: a purpose without an action closes the box like one whose
  // action kept it open for no notice.
  const bool confirm = InZone(pointer, box.x, box.y, 41, 103, 129, 129);
  const bool cancel = InZone(pointer, box.x, box.y, 134, 103, 222, 129);
  // A press outside both buttons does nothing, not even the sound.
  if (!confirm && !cancel) return;
  const PopupConfirms::InputAction* action =
      confirm && services_.confirms ? services_.confirms->Input(box.purpose) : nullptr;
  if (action) {
    const std::string typed = services_.edits ? services_.edits->GetText(ui::kInputBoxEdit) : "";
    // An action that returns false keeps the box open, without a sound.
    if (!(*action)(typed)) return;
  }
  Sound(kCloseSound);
  // Cancel and an accepted confirm both close the box with the close sound.
  popups.CloseInputBox();
}

void GameClicks::Form(std::int32_t x, std::int32_t y, platform::Point pointer) {
  ui::GamePopups& popups = *services_.popups;
  popups.MouseDown(x, y);
  const ui::GamePopups::Form& form = popups.form;
  // The form's buttons move up by FormShortening(count) pixels, so they sit according to how many
  // fields the form has.
  const std::int32_t d = ui::GamePopups::FormShortening(form.count);
  if (InZone(pointer, form.x, form.y, 166, 194 - d, 254, 220 - d)) {
    // Cancelling makes the amount box's edit visible again before the form closes.
    if (services_.edits) services_.edits->SetVisible(ui::kAmountBoxEdit, true);
    Sound(kCloseSound);
    popups.CloseForm();
    Redraw();
  } else if (InZone(pointer, form.x, form.y, 73, 194 - d, 161, 220 - d)) {
    // What the player typed goes back into the fields and the purpose acts
    // on them; without an action the form stays open.
    popups.StoreFormPage();
    const PopupConfirms::FormAction* action =
        services_.confirms ? services_.confirms->Form(form.purpose) : nullptr;
    if (!action) return;
    std::vector<std::string> fields;
    // The count is clamped to 0..kFieldCount, so the action never gets more than kFieldCount
    // values. The form is not closed here.
    const std::int32_t count = std::clamp<std::int32_t>(form.count, 0, ui::GamePopups::kFieldCount);
    for (std::int32_t i = 0; i < count; ++i) fields.push_back(form.fields[i].value);
    (*action)(fields);
  }
}

void GameClicks::CloseAmountBox() {
  // The closed hook runs before the open flag is cleared. After that the edit is removed and focus
  // goes back to the chat line box.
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
    // Nothing is confirmed while the box is empty or holds no whole number;
    // else the amount's purpose acts and the box closes.
    const std::string typed = services_.edits ? services_.edits->GetText(ui::kAmountBoxEdit) : "";
    std::int32_t amount = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
    // Example: "12" gives 12 and "-5" gives -5. "12a", " 5" and numbers beyond the int32 range are
    // refused, and the box stays open.
    if (typed.empty() || error != std::errc{} || end != typed.data() + typed.size()) return;
    // Without an action the number is dropped, but the box still closes, silently.
    if (const PopupConfirms::AmountAction* action =
            services_.confirms ? services_.confirms->Amount(box.purpose) : nullptr)
      (*action)(amount, typed);
    CloseAmountBox();
  } else if (InZone(pointer, box.x, box.y, 153, 125, 241, 151)) {
    Sound(kCloseSound);
    CloseAmountBox();
  }
}

void GameClicks::Window(windows::Row row, std::int32_t x, std::int32_t y, platform::Point pointer,
                        bool otherButton) {
  // Window is expected to return a controller for each open ordinary row.
  windows::WindowController* window = services_.windows->Window(row);
  window->MouseDown(x, y, otherButton);
  // A window without a close zone only gets the press.
  const std::optional<platform::Rect> zone = window->CloseZone();
  const platform::Point corner = window->Corner();
  if (zone &&
      InZone(pointer, corner.x, corner.y, zone->left, zone->top, zone->right, zone->bottom)) {
    Sound(kCloseSound);
    window->Close();
  }
}

}  // namespace input
