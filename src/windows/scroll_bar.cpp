/*
 * Holds one list's scroll state and turns presses, pointer moves and ticks into changes of the
 * first shown line and of the thumb's pixel offset. Arrows move firstLine by one and then place
 * the thumb from it; a thumb drag works the other way and sets firstLine from the thumb. Callers
 * pass the current line count n on every call, and Release ends both the arrow repeat and the
 * drag.
 */
#include "windows/scroll_bar.h"

#include <algorithm>

#include "windows/window_frame.h"

namespace windows {
namespace {

bool Hit(const platform::Rect& zone, platform::Point corner, std::int32_t px, std::int32_t py) {
  // The zone is in window coordinates, so the point is shifted by the corner first.
  return zone.ContainsInclusive({px - corner.x, py - corner.y});
}

}  // namespace

void ScrollBar::PlaceThumb(std::int32_t n) {
  thumbPos = static_cast<std::int32_t>(static_cast<double>(firstLine) / (n - visible_) * track_);
}

bool ScrollBar::ScrollUp(std::int32_t n) {
  if (n <= visible_ || firstLine < 1) return false;
  --firstLine;
  PlaceThumb(n);
  return true;
}

bool ScrollBar::ScrollDown(std::int32_t n) {
  // When every line fits, n - v is at most 0 and firstLine is never below 0, so this returns
  // false.
  if (firstLine >= n - visible_) return false;
  ++firstLine;
  PlaceThumb(n);
  return true;
}

bool ScrollBar::PressThumb(std::int32_t py, std::int32_t windowY, std::int32_t trackTop) {
  const std::int32_t top = windowY + trackTop + thumbPos;
  if (py < top || py > top + kThumbHeight) return false;
  thumbDragging = 1;
  // The stored offset includes the track top, so MoveThumb's position is the old thumb position
  // plus how far the pointer has moved since the press.
  thumbGrab = py - thumbPos - windowY;
  return true;
}

bool ScrollBar::MoveThumb(std::int32_t py, std::int32_t windowY, std::int32_t n) {
  if (!thumbDragging) return false;
  const std::int32_t p = std::clamp(py - thumbGrab - windowY, 0, track_);
  // Thumb 76 on a 152 px track, with 20 lines and 12 shown, gives 8 * 76 / 152 = 4. Integer
  // division truncates, so thumb 75 gives 3.
  if (n > visible_) firstLine = (n - visible_) * p / track_;
  thumbPos = p;
  return true;
}

bool ScrollBar::PressUp(std::int32_t n) {
  upHeld = 1;
  repeatDelay = kRepeatDelay;
  return ScrollUp(n);
}

bool ScrollBar::PressDown(std::int32_t n) {
  downHeld = 1;
  repeatDelay = kRepeatDelay;
  return ScrollDown(n);
}

bool ScrollBar::Tick(std::int32_t n) {
  if (repeatDelay > 0) {
    // A press sets 4, so the four ticks after it do nothing and the fifth one scrolls.
    --repeatDelay;
    return false;
  }
  bool moved = false;
  // The call comes before the ||, so both held arrows are tried even after one of them moved.
  if (upHeld) moved = ScrollUp(n) || moved;
  if (downHeld) moved = ScrollDown(n) || moved;
  return moved;
}

void ScrollBar::Release() {
  upHeld = 0;
  downHeld = 0;
  thumbDragging = 0;
}

bool ScrollBar::PressColumn(platform::Point corner, std::int32_t px, std::int32_t py,
                            std::int32_t n) {
  if (px < corner.x + kColumnLeft || px > corner.x + kColumnRight) return false;
  // The thumb is tried before the arrows, so where its zone overlaps the up arrow the press drags.
  // The MoveThumb at the same height keeps the thumb where it is and recomputes firstLine from it.
  if (PressThumb(py, corner.y, kThumbTop)) return MoveThumb(py, corner.y, n);
  if (Hit(kUpArrow, corner, px, py)) return PressUp(n);
  if (Hit(kDownArrow, corner, px, py)) return PressDown(n);
  return false;
}

bool ScrollBar::MoveOverColumn(platform::Point corner, std::int32_t px, std::int32_t py,
                               std::int32_t n, std::uint8_t& upHover, std::uint8_t& downHover) {
  // The && short-circuits, so the thumb follows the pointer only while it is over the track.
  bool changed = Hit(kThumbTrack, corner, px, py) && MoveThumb(py, corner.y, n);
  changed = WindowFrame::SetHover(upHover, Hit(kUpArrow, corner, px, py)) || changed;
  changed = WindowFrame::SetHover(downHover, Hit(kDownArrow, corner, px, py)) || changed;
  return changed;
}

void ScrollBar::Reset() {
  firstLine = 0;
  thumbPos = 0;
  Release();
  repeatDelay = 0;
}

void ScrollBar::Fit(std::int32_t n) {
  // The max keeps the upper bound at 0 for an empty list or one that fits.
  firstLine = std::clamp(firstLine, 0, std::max(0, n - visible_));
  if (n > visible_) {
    PlaceThumb(n);
  } else {
    thumbPos = 0;
  }
}

}  // namespace windows
