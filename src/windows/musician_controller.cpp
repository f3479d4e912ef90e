/*
 * Runs the musician keyboard window: opening and closing load and free its graphics, a press on a
 * key plays a note through the hooks and the server, and other presses go to the frame for
 * dragging. A played note sets a pause that Tick counts down, so presses in the next two ticks
 * fall to the frame instead. Mouse moves track the hovered key cell and the close button's hover,
 * asking for a redraw only on a change.
 */
#include "windows/musician_controller.h"

#include <algorithm>
#include <utility>

#include "protocol/packet_operator.h"

namespace windows {

MusicianController::MusicianController(MusicianServices services) : s_(std::move(services)) {}

void MusicianController::Open() {
  if (s_.loadGraphics) s_.loadGraphics();
  frame_.x = kHome.x;
  frame_.y = kHome.y;
  frame_.open = 1;
  Redraw();
}

void MusicianController::Close() {
  if (s_.freeGraphics) s_.freeGraphics();
  frame_.open = 0;
  Redraw();
}

void MusicianController::Tick() {
  if (pause_ > 0) --pause_;
}

bool MusicianController::PlayKey(std::int32_t x, std::int32_t y) {
  // False lets MouseDown hand the press to the frame.
  if (!frame_.Hit(kKeys, x, y) || pause_ > 0) return false;
  // A missing throttle hook counts as allowing the action.
  if (s_.canAct && !s_.canAct()) return false;
  // A missing hook gives 0, which is neither instrument, so nothing plays.
  const std::int32_t instrument = s_.weaponGraphic ? s_.weaponGraphic() : 0;
  if (instrument != kHarp && instrument != kGuitar) return false;
  const std::int32_t column = (x - frame_.x - kKeysLeft) / kKeySize;
  const std::int32_t row = (y - frame_.y - kKeysTop) / kKeySize;
  // Notes run from 1, row by row: 45 pixels right of the keys' left edge and 25 below their top is
  // column 2, row 1, note 15.
  const std::int32_t note = std::min(kColumns * row + column + 1, kNotes);
  if (s_.playNote) s_.playNote(instrument, note);
  if (s_.requests) s_.requests->SendJukebox10(instrument, note);
  if (s_.attack) s_.attack();
  pause_ = kPauseTicks;
  return true;
}

void MusicianController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  if (PlayKey(x, y)) return;
  frame_.Press(x, y, kWidth, kHeight, false, false);
}

void MusicianController::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = frame_.Drag(x, y, kRightLimit, kBottomLimit);
  std::int32_t column = -1;
  std::int32_t row = -1;
  if (frame_.Hit(kKeys, x, y)) {
    column = (x - frame_.x - kKeysLeft) / kKeySize;
    row = (y - frame_.y - kKeysTop) / kKeySize;
  }
  // Outside the keys both are -1, so leaving the keys also counts as a change.
  if (column != hoverColumn_ || row != hoverRow_) {
    hoverColumn_ = column;
    hoverRow_ = row;
    changed = true;
  }
  changed |= WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseHover, x, y));
  if (changed) Redraw();
}

}  // namespace windows
