#include "input/game_hover.h"

#include "ui/game_popups.h"
#include "windows/game_window_set.h"
#include "windows/window_frame.h"

namespace input {
namespace {

bool Over(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right,
          std::int32_t bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

}  // namespace

void GameHover::Set(std::uint8_t& hover, bool over) const {
  if (windows::WindowFrame::SetHover(hover, over) && services_.raiseViewportRedraw)
    services_.raiseViewportRedraw();
}

void GameHover::HoverTick(std::int32_t x, std::int32_t y) {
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
    if (handled && !entry.evenWhenTaken) continue;
    if (!services_.windows->IsOpen(entry.row)) continue;
    handled = true;
    switch (entry.row) {
      case windows::kMessageBox: {
        ui::GamePopups::MessageBox& box = popups->message;
        Set(box.hoverRight, Over(x, y, box.x + 184, box.y + 83, box.x + 272, box.y + 109));
        Set(box.hoverLeft, Over(x, y, box.x + 91, box.y + 83, box.x + 179, box.y + 109));
        break;
      }
      case windows::kQuestion: {
        ui::GamePopups::Question& box = popups->question;
        Set(box.hoverRight, Over(x, y, box.x + 184, box.y + 147, box.x + 272, box.y + 173));
        Set(box.hoverLeft, Over(x, y, box.x + 91, box.y + 147, box.x + 179, box.y + 173));
        break;
      }
      case windows::kInputBox: {
        ui::GamePopups::InputBox& box = popups->input;
        Set(box.hoverLeft, Over(x, y, box.x + 41, box.y + 103, box.x + 129, box.y + 129));
        Set(box.hoverRight, Over(x, y, box.x + 134, box.y + 103, box.x + 222, box.y + 129));
        break;
      }
      case windows::kForm: {
        ui::GamePopups::Form& form = popups->form;
        const std::int32_t s = ui::GamePopups::FormShortening(form.count);
        Set(form.hoverLeft,
            Over(x, y, form.x + 73, form.y + 194 - s, form.x + 161, form.y + 220 - s));
        Set(form.hoverRight,
            Over(x, y, form.x + 166, form.y + 194 - s, form.x + 254, form.y + 220 - s));
        break;
      }
      case windows::kAmountBox: {
        ui::GamePopups::AmountBox& box = popups->amount;
        Set(box.hoverLeft, Over(x, y, box.x + 60, box.y + 125, box.x + 148, box.y + 151));
        Set(box.hoverRight, Over(x, y, box.x + 153, box.y + 125, box.x + 241, box.y + 151));
        break;
      }
      default:
        services_.windows->Window(entry.row)->MouseMove(x, y);
        break;
    }
  }
}

}  // namespace input
