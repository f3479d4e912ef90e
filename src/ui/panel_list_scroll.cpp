#include "ui/panel_list_scroll.h"

#include <algorithm>

namespace ui {

void PanelListScroll::Reset() {
  upHover_ = downHover_ = 0;
  upHeld_ = downHeld_ = 0;
  first_ = 0;
  thumb_ = 0;
}

void PanelListScroll::Moved(std::int32_t count) {
  thumb_ =
      static_cast<std::int32_t>(static_cast<double>(first_) / (count - kShownRows) * kThumbEnd);
  buttonsRedraw_ = 1;
  rowsRedraw_ = 1;
}

void PanelListScroll::ScrollUp(std::int32_t count) {
  if (count <= kShownRows || first_ <= 0) return;
  --first_;
  Moved(count);
}

void PanelListScroll::ScrollDown(std::int32_t count) {
  if (first_ >= count - kShownRows) return;
  ++first_;
  Moved(count);
}

void PanelListScroll::DragThumb(std::int32_t y, std::int32_t count) {
  if (!dragging_) return;
  const std::int32_t a = std::clamp(y - grab_, 0, kThumbEnd);
  if (count > kShownRows) first_ = static_cast<std::int32_t>((count - kShownRows) * a * 0.02);
  thumb_ = a;
  buttonsRedraw_ = 1;
  rowsRedraw_ = 1;
}

bool PanelListScroll::Press(std::int32_t x, std::int32_t y, std::int32_t count) {
  if (x < kColumnLeft || x > kColumnRight) return false;
  bool hit = false;
  if (y >= kThumbTop + thumb_ && y < kThumbTop + thumb_ + kThumbHeight) {
    dragging_ = 1;
    grab_ = y - thumb_;
    DragThumb(y, count);
    hit = true;
  }
  if (y >= kUpTop && y <= kUpBottom) {
    upHeld_ = 1;
    repeatDelay_ = kRepeatDelay;
    ScrollUp(count);
    hit = true;
  }
  if (y >= kDownTop && y <= kDownBottom) {
    downHeld_ = 1;
    repeatDelay_ = kRepeatDelay;
    ScrollDown(count);
    hit = true;
  }
  return hit;
}

void PanelListScroll::Release() {
  upHeld_ = 0;
  downHeld_ = 0;
  dragging_ = 0;
}

void PanelListScroll::Hover(std::int32_t x, std::int32_t y) {
  const std::uint8_t wasUp = upHover_;
  const std::uint8_t wasDown = downHover_;
  const std::uint8_t wasUpHeld = upHeld_;
  const std::uint8_t wasDownHeld = downHeld_;
  if (x < kColumnLeft || x > kColumnRight) {
    if (upHover_ || downHover_) {
      upHover_ = downHover_ = 0;
      upHeld_ = downHeld_ = 0;
    }
  } else {
    upHover_ = y >= kUpTop && y <= kUpBottom ? 1 : 0;
    if (!upHover_) upHeld_ = 0;
    downHover_ = y >= kDownTop && y <= kDownBottom ? 1 : 0;
    if (!downHover_) downHeld_ = 0;
  }
  if (wasUp != upHover_ || wasDown != downHover_ || wasUpHeld != upHeld_ ||
      wasDownHeld != downHeld_)
    buttonsRedraw_ = 1;
}

void PanelListScroll::Tick(std::int32_t count) {
  if (repeatDelay_ > 0) {
    --repeatDelay_;
    return;
  }
  if (upHeld_) ScrollUp(count);
  if (downHeld_) ScrollDown(count);
}

}  // namespace ui
