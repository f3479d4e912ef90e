/*
 * Keeps a list's first shown row and its thumb offset in step: arrows, wheel and ticks move the
 * row and derive the thumb, while a drag moves the thumb and derives the row. Each call takes the
 * current row count, and most changes set the flags that the owner's drawing takes.
 */
#include "ui/panel_list_scroll.h"

#include <algorithm>

namespace ui {

void PanelListScroll::Moved(std::int32_t count) {
  // For example, 17 rows at position 5 give 5 / 10 * 50 = 25; seven rows or fewer keep the thumb
  // at 0 without dividing.
  thumb_ = count > kShownRows
               ? static_cast<std::int32_t>(static_cast<double>(position_) /
                                           static_cast<double>(count - kShownRows) * kThumbEnd)
               : 0;
  buttonsRedraw_ = 1;
  contentRedraw_ = 1;
}

void PanelListScroll::ScrollUp(std::int32_t count) {
  if (count <= kShownRows || position_ == 0) return;
  --position_;
  Moved(count);
}

void PanelListScroll::ScrollDown(std::int32_t count) {
  if (position_ >= count - kShownRows) return;
  ++position_;
  Moved(count);
}

void PanelListScroll::DragThumb(std::int32_t y, std::int32_t count) {
  if (!dragging_) return;
  const std::int32_t a = std::clamp(y - grab_, 0, kThumbEnd);
  if (count > kShownRows)
    position_ = static_cast<std::int32_t>((count - kShownRows) * a * 0.02);
  thumb_ = a;
  buttonsRedraw_ = 1;
  contentRedraw_ = 1;
}

bool PanelListScroll::Press(std::int32_t x, std::int32_t y, std::int32_t count) {
  if (x < kLeft || x > kRight) return false;
  if (y >= thumb_ + kThumbTop && y <= thumb_ + kThumbTop + kThumbHeight) {
    dragging_ = 1;
    // grab_ keeps the press's offset inside the thumb, so the drag below starts at the thumb's own
    // place and the thumb does not jump.
    grab_ = y - thumb_;
    DragThumb(y, count);
  } else if (y >= 350 && y <= 365) {
    upHeld_ = 1;
    repeatDelay_ = kRepeatDelay;
    ScrollUp(count);
  } else if (y >= 432 && y <= 447) {
    downHeld_ = 1;
    repeatDelay_ = kRepeatDelay;
    ScrollDown(count);
  } else {
    return false;
  }
  return true;
}

void PanelListScroll::Release() {
  upHeld_ = 0;
  downHeld_ = 0;
  dragging_ = 0;
}

void PanelListScroll::Hover(std::int32_t x, std::int32_t y, std::int32_t count) {
  DragThumb(y, count);
  HoverArrows(x, y);
}

void PanelListScroll::HoverArrows(std::int32_t x, std::int32_t y) {
  const std::uint8_t wasUp = upHover_;
  const std::uint8_t wasDown = downHover_;
  if (x < kLeft || x > kRight) {
    if (upHover_ || downHover_) {
      upHover_ = downHover_ = 0;
      upHeld_ = downHeld_ = 0;
    }
  } else {
    upHover_ = y >= 350 && y <= 365 ? 1 : 0;
    if (!upHover_) upHeld_ = 0;
    downHover_ = y >= 432 && y <= 447 ? 1 : 0;
    if (!downHover_) downHeld_ = 0;
  }
  if (wasUp != upHover_ || wasDown != downHover_) buttonsRedraw_ = 1;
}

void PanelListScroll::Tick(std::int32_t count) {
  // With a delay of 4, the first four ticks after a press only count down; every later tick while
  // held scrolls one row.
  if (repeatDelay_ > 0) {
    --repeatDelay_;
    return;
  }
  if (upHeld_) ScrollUp(count);
  if (downHeld_) ScrollDown(count);
}

void PanelListScroll::ToTop() {
  position_ = 0;
  thumb_ = 0;
}

void PanelListScroll::ClearArrows() {
  upHover_ = downHover_ = 0;
  upHeld_ = downHeld_ = 0;
}

void PanelListScroll::Clamp(std::int32_t count) {
  position_ = std::clamp(position_, 0, std::max(0, count - kShownRows));
  Moved(count);
}

}  // namespace ui
