/*
 * Runs a service window with a first page, a choices page and text pages, all sharing one list of
 * wrapped lines, one scroll bar and one link line. OpenPages clears everything and shows the first
 * page, and ShowTexts fills a text page from language texts. MouseDown turns a press into a row or
 * line index for PressRow, then offers the press to the scroll column and the frame. MouseMove
 * updates the bar, the drag, the hovered row and the button hovers, each redrawing only when
 * something changed.
 */
#include "windows/service_pages.h"

#include "core/sound_service.h"

namespace windows {

ServicePages::ServicePages(ServicePagesServices services, std::int32_t firstRows)
    : s_(std::move(services)), firstRows_(firstRows) {}

void ServicePages::Sound(std::int32_t n) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(n);
}

void ServicePages::Redraw() const {
  if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
}

void ServicePages::OpenPages() {
  if (s_.hideServiceWindows) s_.hideServiceWindows();
  if (s_.takeGraphics) s_.takeGraphics();
  lines_.Clear();
  bar_.Reset();
  page_ = kFirst;
  linkLine_ = 0;
  frame_.open = 1;
  Redraw();
}

void ServicePages::Close() {
  frame_.open = 0;
  if (s_.releaseGraphics) s_.releaseGraphics();
  Redraw();
}

void ServicePages::Tick() {
  if (bar_.Tick(Count())) Redraw();
}

void ServicePages::ClearText() {
  lines_.Clear();
  linkLine_ = 0;
  hoverRow_ = 0;
  // Only the position is reset here; held arrows and a thumb drag stay until MouseUp.
  bar_.firstLine = 0;
  bar_.thumbPos = 0;
}

void ServicePages::AddLine(const std::string& text, bool addBlank) {
  // Count before the add is where the text's first line will land. Only the last marked text added
  // is remembered.
  if (!text.empty() && text.front() == '*') linkLine_ = lines_.Count();
  if (text.empty())
    lines_.AddEmpty();
  else if (s_.measurer)
    lines_.AddLine(text, *s_.measurer);
  if (addBlank) lines_.AddEmpty();
  Redraw();
}

void ServicePages::ShowTexts(Page page, std::initializer_list<std::int32_t> texts) {
  ClearText();
  // Each text is followed by a blank line. The page is set afterwards, since ClearText leaves it
  // unchanged.
  for (const std::int32_t n : texts) AddLine(Text(n), true);
  page_ = page;
}

bool ServicePages::InText(std::int32_t x, std::int32_t y) const {
  // The comparisons are strict, so a point on the zone's edge counts as outside.
  return x > frame_.x + kTextZone.left && x < frame_.x + kTextZone.right &&
         y > frame_.y + kTextZone.top && y < frame_.y + kTextZone.bottom;
}

void ServicePages::MouseDown(std::int32_t x, std::int32_t y) {
  if (InText(x, y)) {
    // A press in the text area stops the frame from starting a window drag from it.
    frame_.dragging = 0;
    // Both indices are computed because which one applies depends on the page. Each adds firstLine
    // to turn a screen row into a list index.
    const std::int32_t option = (y - frame_.y - kRowTop) / kRowHeight + bar_.firstLine;
    const std::int32_t line = (y - frame_.y - kLineHitTop) / kLineHeight + bar_.firstLine;
    // The page as it was before the press: a press that turns the page
    // does not act on the new one.
    const Page page = page_;
    const bool onLink = OnTextPage() && line == linkLine_;
    if (onLink) Sound(kLinkSound);
    PressRow(page, option, onLink);
  }
  // Reached for every press, including one that already acted on the text.
  if (bar_.PressColumn(Corner(), x, y, Count())) Redraw();
  // The thumb flag tells the frame that a thumb drag is under way.
  frame_.Press(x, y, kWidth, kHeight, false, bar_.thumbDragging != 0);
}

void ServicePages::Back() {
  Sound(kButtonSound);
  ClearText();
  if (page_ == kChoices)
    page_ = kFirst;
  else if (OnTextPage())
    page_ = kChoices;
  Redraw();
}

void ServicePages::HoverRowAt(std::int32_t x, std::int32_t y) {
  std::int32_t row = -1;
  if (InText(x, y) && !frame_.dragging) {
    const std::int32_t dy = y - frame_.y;
    if (OnTextPage()) {
      row = (dy - kLineHitTop) / kLineHeight;
      // The row is a screen row, limited by the shown count and by the total line count.
      if (row > kShownLines - 1 || row >= lines_.Count()) row = -1;
    } else {
      row = (dy - kRowTop) / kRowHeight;
      // Menu rows are limited to firstRows_ on the first page and to kChoiceRows on the choices
      // page.
      if (row > (page_ == kFirst ? firstRows_ : kChoiceRows) - 1) row = -1;
    }
  }
  if (row == hoverRow_) return;
  hoverRow_ = row;
  Redraw();
}

void ServicePages::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = bar_.MoveOverColumn(Corner(), x, y, Count(), upHover_, downHover_);
  changed = frame_.Drag(x, y, kRightLimit, kBottomLimit) || changed;
  if (changed) Redraw();
  HoverRowAt(x, y);
  bool buttons = WindowFrame::SetHover(frame_.closeHover, frame_.Hit(CloseButton(), x, y));
  // The back button exists only off the first page, so its hover is left unchanged there.
  if (page_ != kFirst)
    buttons = WindowFrame::SetHover(backHover_, frame_.Hit(kBackButton, x, y)) || buttons;
  if (buttons) Redraw();
}

void ServicePages::MouseUp() {
  frame_.Release();
  bar_.Release();
}

void ServicePages::ScrollUp() {
  if (bar_.ScrollUp(Count())) Redraw();
}

void ServicePages::ScrollDown() {
  if (bar_.ScrollDown(Count())) Redraw();
}

}  // namespace windows
