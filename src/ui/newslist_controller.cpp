/*
 * Keeps the news rows and the blinking down-arrow highlight, and hands scrolling, the thumb and
 * arrow repeats to the scroll helper, passing it the row count on each call.
 */
#include "ui/newslist_controller.h"

#include "ui/chat_text_measurer.h"
#include "ui/panel_line_cutter.h"

namespace ui {

namespace {

// The hover drags the thumb only over the rows between the arrows.
constexpr std::int32_t kDragAbove = 364;
constexpr std::int32_t kDragTo = 432;

}  // namespace

void NewslistController::Clear() {
  scroll_.ToTop();
  scroll_.ClearArrows();
  highlightOn_ = 0;
  lines_.clear();
}

void NewslistController::SetNews(const std::string& text) {
  // A text of one character or none is ignored. Each later text gets an empty row before it, and
  // that row is added even when the measurer cannot begin text.
  if (text.size() <= kShortest) return;
  if (!lines_.empty()) lines_.push_back({"", false});
  if (measurer_ != nullptr && measurer_->BeginText()) {
    const std::vector<std::string> rows = PanelLineCutter::Cut(
        text, [this](std::string_view piece) { return measurer_->TextWidth(piece); });
    for (std::size_t i = 0; i < rows.size(); ++i) lines_.push_back({rows[i], i == 0});
    measurer_->EndText();
  }
  scroll_.Invalidate();
}

void NewslistController::StartHighlight() {
  // A list that fits within the shown rows gets no highlight.
  if (LineCount() <= PanelListScroll::kShownRows) {
    highlightOn_ = 0;
    return;
  }
  highlightOn_ = 1;
  highlightStep_ = 0;
}

void NewslistController::MouseDown(std::int32_t x, std::int32_t y, bool) {
  // Pressing an arrow or the thumb ends the invitation to scroll.
  if (scroll_.Press(x, y, LineCount())) {
    highlightOn_ = 0;
    highlightStep_ = 0;
  }
}

void NewslistController::MouseMove(std::int32_t x, std::int32_t y) {
  // The thumb is dragged only for y from 365 to 432.
  if (y > kDragAbove && y <= kDragTo) scroll_.DragThumb(y, LineCount());
  scroll_.HoverArrows(x, y);
}

void NewslistController::Tick() {
  if (highlightOn_) {
    // Steps run -1, 0, 1, 2, 3 and repeat, and the arrow is lit on 2 and 3, so it shows for two of
    // every five ticks.
    highlightStep_ = highlightStep_ >= kLastHighlightStep ? kHighlightRestart : highlightStep_ + 1;
    scroll_.InvalidateButtons();
  }
  scroll_.Tick(LineCount());
}

}  // namespace ui
