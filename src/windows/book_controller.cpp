/*
 * Keeps the book's state and turns mouse input into scrolling, thumb dragging and window moves.
 * The first shown line and the thumb position are kept in step: the arrows set the thumb from the
 * line, and a drag sets the line from the thumb. Each visible change calls the redraw hook.
 */
#include "windows/book_controller.h"

#include <algorithm>

namespace windows {

void BookController::Open(const DetailTexts& texts, std::int32_t iconKind) {
  frame_.open = 1;
  lines_.clear();
  texts_ = texts;
  // A text 3 that is too short is emptied, so it draws as nothing.
  if (texts_[2].size() < kShortestText3) texts_[2].clear();
  iconKind_ = iconKind;
  firstLine_ = 0;
  thumbPos_ = 0;
}

void BookController::Close() {
  frame_.open = 0;
  Redraw();
}

void BookController::PlaceThumb() {
  thumbPos_ = firstLine_ * kThumbTravel / (LineCount() - kVisibleLines);
}

void BookController::ScrollUp() {
  if (LineCount() <= kVisibleLines || firstLine_ < 1) return;
  --firstLine_;
  PlaceThumb();
  Redraw();
}

void BookController::ScrollDown() {
  // With 14 or fewer lines and the first line at 0 this returns at once, so nothing scrolls.
  if (firstLine_ >= LineCount() - kVisibleLines) return;
  ++firstLine_;
  PlaceThumb();
  Redraw();
}

void BookController::DragThumb(std::int32_t py) {
  if (!thumbDragging_) return;
  const std::int32_t p = std::clamp(py - thumbGrab_ - frame_.y, 0, kThumbTravel);
  // With 14 or fewer lines only the thumb moves; the first line stays.
  if (LineCount() > kVisibleLines) firstLine_ = (LineCount() - kVisibleLines) * p / kThumbTravel;
  thumbPos_ = p;
  Redraw();
}

void BookController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  const platform::Rect thumb{kThumb.left, kThumb.top + thumbPos_, kThumb.right,
                             kThumb.bottom + thumbPos_};
  if (frame_.Hit(thumb, x, y)) {
    thumbDragging_ = 1;
    // Keeps the pointer's distance from the thumb top, so the first DragThumb leaves the thumb
    // where it was grabbed.
    thumbGrab_ = y - thumbPos_ - frame_.y;
    DragThumb(y);
  } else if (frame_.Hit(kUpArrow, x, y)) {
    ScrollUp();
  } else if (frame_.Hit(kDownArrow, x, y)) {
    ScrollDown();
  }
  // An arrow press starts a window drag too; only the thumb keeps it. With
  // no tick, a held arrow scrolls once.
  frame_.Press(x, y, kWidth, kHeight, false, thumbDragging_ != 0);
}

void BookController::MouseMove(std::int32_t x, std::int32_t y) {
  // DragThumb itself does nothing unless a thumb drag is under way.
  if (y >= frame_.y + kTrackTop && y <= frame_.y + kTrackBottom) DragThumb(y);
  if (frame_.Drag(x, y, kRightLimit, kBottomLimit)) Redraw();
  bool changed = WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kCloseButton, x, y));
  changed |= WindowFrame::SetHover(upHover_, frame_.Hit(kUpArrow, x, y));
  changed |= WindowFrame::SetHover(downHover_, frame_.Hit(kDownArrow, x, y));
  if (changed) Redraw();
}

void BookController::MouseUp() {
  frame_.Release();
  // Releasing the button ends a thumb drag as well as a window drag.
  thumbDragging_ = 0;
}

}  // namespace windows
