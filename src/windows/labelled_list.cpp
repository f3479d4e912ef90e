/*
 * Keeps a scrolling list of label and value lines inside a dragged window. Add wraps each label to
 * kWrapWidth and stores one line per wrapped part, all with the same value. Mouse and tick calls
 * drive the scroll bar, the arrow and row hover, and the window drag, and each visible change
 * leads to a redraw.
 */
#include "windows/labelled_list.h"

#include "ui/chat_text_measurer.h"
#include "windows/text_wrap.h"

namespace windows {

namespace {

// All four edges are exclusive.
bool InList(platform::Point corner, std::int32_t x, std::int32_t y) {
  const platform::Rect& zone = ScrollBar::kListZone;
  return x > corner.x + zone.left && x < corner.x + zone.right && y > corner.y + zone.top &&
         y < corner.y + zone.bottom;
}

}  // namespace

// The scroll is reset too, so a refilled shorter list never starts past its end.
void LabelledList::Clear() {
  labels_.clear();
  values_.clear();
  scroll.firstLine = 0;
  scroll.thumbPos = 0;
}

// Returns the index of the first added line. An empty label still adds one empty line. Without a
// measurer, or when BeginText fails, nothing is added, but the redraw and the return still happen.
std::int32_t LabelledList::Add(std::string_view label, const std::string& value) {
  const std::int32_t first = Count();
  if (measurer_ && measurer_->BeginText()) {
    const auto measure = [this](std::string_view part) { return measurer_->TextWidth(part); };
    std::vector<std::string> lines = TextWrap::Lines(label, kWrapWidth, measure);
    measurer_->EndText();
    if (lines.empty()) lines.emplace_back();
    for (std::string& line : lines) AddUnwrapped(std::move(line), value);
  }
  Redraw();
  return first;
}

void LabelledList::AddUnwrapped(std::string label, std::string value) {
  labels_.push_back(std::move(label));
  values_.push_back(std::move(value));
}

std::optional<std::int32_t> LabelledList::LineAt(std::int32_t x, std::int32_t y) const {
  if (!InList({frame.x, frame.y}, x, y)) return std::nullopt;
  // scroll.firstLine is added, so the result is a line, not a row. It is not bounded by Count().
  return (y - frame.y - kFirstRowTop) / kRowHeight + scroll.firstLine;
}

void LabelledList::MouseDown(std::int32_t x, std::int32_t y) {
  const std::int32_t n = Count();
  // The thumb is pressed only within the bar's column. After that, the arrows and the frame press
  // are still checked, with the thumb drag passed on to the frame.
  if (x >= frame.x + ScrollBar::kColumnLeft && x <= frame.x + ScrollBar::kColumnRight &&
      scroll.PressThumb(y, frame.y, kThumbTop)) {
    scroll.MoveThumb(y, frame.y, n);
    Redraw();
  }
  if (frame.Hit(ScrollBar::kUpArrow, x, y) && scroll.PressUp(n)) Redraw();
  if (frame.Hit(ScrollBar::kDownArrow, x, y) && scroll.PressDown(n)) Redraw();
  frame.Press(x, y, kWidth, kHeight, false, scroll.thumbDragging != 0);
}

void LabelledList::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = false;
  if (y >= frame.y + kThumbTop && y <= frame.y + kThumbFollowBottom)
    changed = scroll.MoveThumb(y, frame.y, Count());
  // The hover call comes first in each ||, so it always runs even once changed is true.
  changed = WindowFrame::SetHover(upHover, frame.Hit(ScrollBar::kUpArrow, x, y)) || changed;
  changed = WindowFrame::SetHover(downHover, frame.Hit(ScrollBar::kDownArrow, x, y)) || changed;
  changed = frame.Drag(x, y, kRightLimit, kBottomLimit) || changed;
  // A visible row, not a line: rows past the last line count as none.
  std::int32_t row = -1;
  if (!frame.dragging && InList({frame.x, frame.y}, x, y)) {
    row = (y - frame.y - kFirstRowTop) / kRowHeight;
    // For example, a list of 3 lines in 6 rows hovers nothing on row 4.
    if (row >= kRows || row >= Count()) row = -1;
  }
  if (row != hoverRow) {
    hoverRow = row;
    changed = true;
  }
  changed = WindowFrame::SetHover(frame.closeHover, frame.Hit(kCloseZone, x, y)) || changed;
  if (changed) Redraw();
}

// Both the window drag and the thumb drag end on release.
void LabelledList::MouseUp() {
  frame.Release();
  scroll.Release();
}

void LabelledList::ScrollUp() {
  if (scroll.ScrollUp(Count())) Redraw();
}

void LabelledList::ScrollDown() {
  if (scroll.ScrollDown(Count())) Redraw();
}

void LabelledList::Tick() {
  if (scroll.Tick(Count())) Redraw();
}

// Only the corner moves; scroll and hover are kept.
void LabelledList::ResetPosition(platform::Point home) {
  frame.x = home.x;
  frame.y = home.y;
}

}  // namespace windows
