/*
 * Runs an NPC quest conversation. Open clears the previous one, AddPage and AddLink fill it, and
 * ShowPage wraps the current page into lines, adding the reply links as starred lines only on the
 * last page. Mouse and wheel input move the scroll bar, the window and the hover marks, switch
 * between the page view and the quest list, and turn pages. A click on a link's first row, on
 * accept, or on a quest entry sends the matching quest request; the first two close the window,
 * and quest requests are spaced by a cooldown that Tick counts down.
 */
#include "windows/dialog_controller.h"

#include <algorithm>

#include "core/sound_service.h"
#include "protocol/packet_operator.h"

namespace windows {

namespace {

// A zone whose edges lie outside it.
bool Inside(const platform::Rect& zone, platform::Point corner, std::int32_t x, std::int32_t y) {
  // Strict comparisons: a point on the zone's border counts as outside.
  return x > corner.x + zone.left && x < corner.x + zone.right && y > corner.y + zone.top &&
         y < corner.y + zone.bottom;
}

}  // namespace

DialogController::DialogController(DialogServices services) : s_(std::move(services)) {
  // -1 marks a link slot with no line yet; AddLine fills the slots in order.
  linkFirstLines_.fill(-1);
}

void DialogController::Sound(std::int32_t effect) const {
  if (s_.sfx) s_.sfx->PlayEffectFull(effect);
}

void DialogController::Redraw() const {
  if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
}

void DialogController::Open(const std::string& title) {
  if (s_.loadGraphics) s_.loadGraphics();
  // The link lines go with the lines: a conversation without pages would
  // otherwise point its links at the last one's rows.
  ClearText();
  // Quest entries, their ids, the head values and the NPC are kept; only SetEntries, SetHead and
  // SetNpc replace them.
  pages_.clear();
  links_.clear();
  currentPage_ = 0;
  questTitle_ = title;
  listView_ = 0;
  frame_.open = 1;
  Redraw();
}

void DialogController::Close() {
  frame_.open = 0;
  if (s_.freeGraphics) s_.freeGraphics();
  Redraw();
}

void DialogController::ResetPosition() {
  frame_.x = kHome.x;
  frame_.y = kHome.y;
}

void DialogController::AddPage(const std::string& text) {
  pages_.push_back(text);
}

void DialogController::AddLink(std::int32_t id, const std::string& text) {
  // Links past the tenth are dropped, and each kept id sits at the same index as its text.
  if (links_.size() >= kSlots) return;
  linkIds_[links_.size()] = id;
  links_.push_back(text);
}

void DialogController::SetEntries(const std::vector<std::string>& names,
                                  const std::vector<std::int32_t>& ids) {
  // Keeps as many as both lists and ten allow, so 12 names with 11 ids keep 10. Id slots past
  // those kept read 0.
  const std::size_t kept = std::min({names.size(), ids.size(), kSlots});
  entries_.assign(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(kept));
  entryIds_.fill(0);
  std::copy_n(ids.begin(), kept, entryIds_.begin());
}

void DialogController::SetHead(std::int32_t questId, std::int32_t headValue1,
                               std::int32_t headValue2) {
  questId_ = questId;
  headValue1_ = headValue1;
  headValue2_ = headValue2;
}

void DialogController::SetNpc(const std::string& name, std::int32_t index) {
  npcName_ = name;
  npcIndex_ = index;
}

void DialogController::ClearText() {
  linkFirstLines_.fill(-1);
  lines_.Clear();
  // hoverRow_ is set to row 0 here, and the next MouseMove sets it again.
  hoverRow_ = 0;
  scroll_.firstLine = 0;
  scroll_.thumbPos = 0;
}

void DialogController::AddLine(const std::string& text) {
  // Each starred text takes the first free slot and records the line count before it is wrapped,
  // so only its first wrapped row can be clicked. With all ten slots taken, the text is added
  // without a slot.
  if (!text.empty() && text.front() == '*') {
    const auto free = std::find_if(linkFirstLines_.begin(), linkFirstLines_.end(),
                                   [](std::int32_t line) { return line < 0; });
    if (free != linkFirstLines_.end()) *free = lines_.Count();
  }
  // Without a measurer no line is added, though a redraw is still raised.
  if (s_.measurer) lines_.AddLine(text, *s_.measurer);
  Redraw();
}

void DialogController::FinishPage() {
  const auto pages = static_cast<std::int32_t>(pages_.size());
  // With three pages, page 0 gets Close and Next, page 1 gets Back and Next, and page 2 gets Back
  // and Accept. With no pages, pages - 1 is -1, so Accept shows and the links are added at once.
  leftLabel_ = currentPage_ > 0 ? kBackLabel : kCloseLabel;
  rightLabel_ = currentPage_ < pages - 1 ? kNextLabel : kAcceptLabel;
  if (currentPage_ < pages - 1 || links_.empty()) return;
  AddLine(" ");
  for (const std::string& link : links_) AddLine("*" + link);
}

void DialogController::ShowPage() {
  // Out of range, the lines stay as they are, but the labels and links are still set.
  if (currentPage_ >= 0 && currentPage_ < static_cast<std::int32_t>(pages_.size())) {
    ClearText();
    AddLine(pages_[static_cast<std::size_t>(currentPage_)]);
  }
  FinishPage();
}

void DialogController::PreviousPage() {
  if (currentPage_ <= 0) return;
  ClearText();
  --currentPage_;
  AddLine(pages_[static_cast<std::size_t>(currentPage_)]);
  FinishPage();
}

void DialogController::NextPage() {
  // Both page turns test their bound before ClearText, so a press at either end leaves the page
  // untouched.
  if (currentPage_ >= static_cast<std::int32_t>(pages_.size()) - 1) return;
  ClearText();
  ++currentPage_;
  AddLine(pages_[static_cast<std::size_t>(currentPage_)]);
  FinishPage();
}

std::int32_t DialogController::Count() const {
  return listView_ ? static_cast<std::int32_t>(entries_.size()) : lines_.Count();
}

bool DialogController::InText(std::int32_t x, std::int32_t y) const {
  return Inside(kTextZone, Corner(), x, y);
}

void DialogController::BackToPages() {
  listView_ = 0;
  hoverRow_ = 0;
  scroll_.firstLine = 0;
  scroll_.thumbPos = 0;
  Redraw();
}

void DialogController::PressText(std::int32_t y) {
  // The screen row plus the scroll offset gives the line or entry index. RowAt truncates toward
  // zero, so the text zone's first pixels, 44 to 46 below the corner, still give row 0.
  const std::int32_t index = RowAt(y) + scroll_.firstLine;
  if (!listView_) {
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
      // Only a link's first wrapped row matches, and any other row does nothing.
      if (linkFirstLines_[slot] < 0 || linkFirstLines_[slot] != index) continue;
      Sound(kChoiceSound);
      if (s_.requests)
        s_.requests->SendQuest2_2(headValue2_, questId_, headValue1_, linkIds_[slot]);
      Close();
      return;
    }
    return;
  }
  // A quest entry is ignored outside the list and while the cooldown from the last request runs.
  if (index < 0 || index >= static_cast<std::int32_t>(entries_.size()) || cooldown_ > 0) return;
  const std::int32_t id = entryIds_[static_cast<std::size_t>(index)];
  // Picking the quest already being talked about returns to its pages without a request.
  if (id == questId_) {
    BackToPages();
    return;
  }
  Sound(kChoiceSound);
  if (s_.requests) s_.requests->SendQuest10(npcIndex_, id);
  // Blocks further quest requests for kCooldown ticks.
  cooldown_ = kCooldown;
}

void DialogController::MouseDown(std::int32_t x, std::int32_t y, bool /*otherButton*/) {
  const platform::Point corner = Corner();
  // A press in the thumb column that PressThumb accepts also moves the thumb at once.
  if (x >= corner.x + kThumbColumn.left && x <= corner.x + kThumbColumn.right &&
      scroll_.PressThumb(y, corner.y, kThumbTop)) {
    scroll_.MoveThumb(y, corner.y, Count());
    Redraw();
  }
  if (Inside(kListButtonZone, corner, x, y)) {
    Sound(kChoiceSound);
    // Switching views resets hover and scroll, since the rows then count entries instead of lines
    // or the reverse.
    listView_ = listView_ ? 0 : 1;
    hoverRow_ = 0;
    scroll_.firstLine = 0;
    scroll_.thumbPos = 0;
    Redraw();
  }
  if (InText(x, y)) PressText(y);
  if (frame_.Hit(kUpArrow, x, y) && scroll_.PressUp(Count())) Redraw();
  if (frame_.Hit(kDownArrow, x, y) && scroll_.PressDown(Count())) Redraw();
  // Every press reaches frame_.Press after the window's own zones, and the press is told whether
  // the thumb is being dragged.
  frame_.Press(x, y, kWidth, kHeight, false, scroll_.thumbDragging != 0);
  // A press that sent a reply has already closed the window, so the buttons are skipped.
  if (IsOpen()) PressButtons(x, y);
}

void DialogController::PressButtons(std::int32_t x, std::int32_t y) {
  if (frame_.Hit(kLeftButton, x, y)) {
    // A left label that is neither Close nor Back does nothing; before the first ShowPage it is 0.
    if (leftLabel_ == kCloseLabel) {
      Sound(kCloseSound);
      Close();
    } else if (leftLabel_ == kBackLabel) {
      Sound(kPageSound);
      PreviousPage();
    }
    return;
  }
  if (!frame_.Hit(kRightButton, x, y)) return;
  // In the list view the right button always closes without a request, whatever its label.
  if (listView_) {
    Sound(kCloseSound);
    Close();
  } else if (rightLabel_ == kAcceptLabel) {
    Sound(kCloseSound);
    // Accept replies with the head values alone, while a link's reply also carries the link's id.
    if (s_.requests) s_.requests->SendQuest2(headValue2_, questId_, headValue1_);
    Close();
  } else {
    Sound(kPageSound);
    NextPage();
  }
}

void DialogController::MouseMove(std::int32_t x, std::int32_t y) {
  bool changed = false;
  const platform::Point corner = Corner();
  if (frame_.Hit(kThumbColumn, x, y)) changed = scroll_.MoveThumb(y, corner.y, Count());
  // Each test runs before ORing with changed, so all hover flags update on every move.
  changed = WindowFrame::SetHover(upHover_, frame_.Hit(kUpArrow, x, y)) || changed;
  changed = WindowFrame::SetHover(downHover_, frame_.Hit(kDownArrow, x, y)) || changed;
  changed = frame_.Drag(x, y, kRightLimit, kBottomLimit) || changed;
  std::int32_t row = -1;
  if (InText(x, y) && !frame_.dragging) {
    row = RowAt(y);
    // Rows past the six visible or past the count are not highlighted; with three lines, for
    // example, row 4 gives -1. The row is a screen row, not offset by scrolling.
    if (row >= kRows || row >= Count()) row = -1;
  }
  if (row != hoverRow_) {
    hoverRow_ = row;
    changed = true;
  }
  changed = WindowFrame::SetHover(leftHover_, frame_.Hit(kLeftButton, x, y)) || changed;
  changed = WindowFrame::SetHover(rightHover_, frame_.Hit(kRightButton, x, y)) || changed;
  if (changed) Redraw();
}

void DialogController::MouseUp() {
  frame_.Release();
  scroll_.Release();
}

void DialogController::ScrollUp() {
  if (scroll_.ScrollUp(Count())) Redraw();
}

void DialogController::ScrollDown() {
  if (scroll_.ScrollDown(Count())) Redraw();
}

void DialogController::Tick() {
  if (cooldown_ > 0) --cooldown_;
  // The scroll bar's own per-tick step may change the view, which then redraws.
  if (scroll_.Tick(Count())) Redraw();
}

}  // namespace windows
