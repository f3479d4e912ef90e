/*
 * Runs the game screen's hover pass for one pointer position. HoverTick lets the popups take the
 * move first and hands it to the player menu only when they do not. It then either walks the open
 * popups and windows through Elements or, when none is open, hovers the map. Last, it always
 * offers the position to the panel. Popup buttons are tested at fixed offsets from each popup's
 * corner, and each changed hover byte asks for a viewport redraw through Set.
 */
#include "input/game_hover.h"

#include "ui/game_popups.h"
#include "windows/game_window_set.h"
#include "windows/window_frame.h"

namespace input {
void GameHover::Set(std::uint8_t& hover, bool over) const {
  if (windows::WindowFrame::SetHover(hover, over) && services_.raiseViewportRedraw)
    services_.raiseViewportRedraw();
}

void GameHover::Buttons(platform::Point at, std::int32_t top, Button first, Button second) const {
  // Every popup button is 26 pixels tall, both edges inside.
  const bool row = at.y >= top && at.y <= top + 26;
  // Both buttons are always set, so a button the pointer has left loses its hover in the same
  // pass.
  for (const Button& button : {first, second})
    Set(*button.hover, row && at.x >= button.left && at.x <= button.right);
}

void GameHover::HoverTick(std::int32_t x, std::int32_t y) {
  // A true answer from the popups means one took the move, and the player menu then gets no hover.
  if (services_.popups && !services_.popups->MouseMove(x, y) && services_.playerMenuHover)
    services_.playerMenuHover(x, y);
  if (services_.windows && services_.windows->AnyOpen()) {
    Elements(x, y);
  } else if (services_.insideView && services_.insideView(x, y) && services_.mapHover) {
    services_.mapHover(x, y);
  }
  if (services_.panelHover) services_.panelHover(x, y);
}

void GameHover::Elements(std::int32_t x, std::int32_t y) {
  ui::GamePopups* popups = services_.popups;
  bool handled = false;
  for (const windows::HoverEntry& entry : windows::kHoverOrder) {
    // Once an element has taken the pass, a later entry is still visited only when its
    // evenWhenTaken flag is set.
    if (handled && !entry.evenWhenTaken) continue;
    if (!services_.windows->IsOpen(entry.row)) continue;
    handled = true;
    switch (entry.row) {
      case windows::kMessageBox: {
        ui::GamePopups::MessageBox& box = popups->message;
        Buttons({x - box.x, y - box.y}, 83, {184, 272, &box.hoverRight}, {91, 179, &box.hoverLeft});
        break;
      }
      case windows::kQuestion: {
        ui::GamePopups::Question& box = popups->question;
        Buttons({x - box.x, y - box.y}, 147, {184, 272, &box.hoverRight},
                {91, 179, &box.hoverLeft});
        break;
      }
      case windows::kInputBox: {
        ui::GamePopups::InputBox& box = popups->input;
        Buttons({x - box.x, y - box.y}, 103, {41, 129, &box.hoverLeft},
                {134, 222, &box.hoverRight});
        break;
      }
      case windows::kForm: {
        ui::GamePopups::Form& form = popups->form;
        // The form's button row rises by the shortening its field count gives: a shortening of 20
        // puts the row's top at 174 instead of 194.
        const std::int32_t s = ui::GamePopups::FormShortening(form.count);
        Buttons({x - form.x, y - form.y}, 194 - s, {73, 161, &form.hoverLeft},
                {166, 254, &form.hoverRight});
        break;
      }
      case windows::kAmountBox: {
        ui::GamePopups::AmountBox& box = popups->amount;
        Buttons({x - box.x, y - box.y}, 125, {60, 148, &box.hoverLeft},
                {153, 241, &box.hoverRight});
        break;
      }
      default:
        // Any other row is a full window, which gets the screen position unchanged and does its
        // own hover test.
        services_.windows->Window(entry.row)->MouseMove(x, y);
        break;
    }
  }
}

}  // namespace input
