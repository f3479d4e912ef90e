/*
 * Keeps the locker's list of stored items, with index_ mapping each id to its first position, and
 * turns pointer input into scrolling, hover tooltips, takes and stores. Server data arrives
 * through Open or Reset, AddItem, and the sequence UnmarkAll, SetItem for each item, then
 * DropUnmarked, which removes whatever was not set again. Takes go out as SendLocker9 and stores
 * as SendLocker7, both with the locker's map cell. Every visible change asks for a redraw through
 * a hook, because this class never draws. The amount lighting is counted down by Tick.
 */
#include "windows/locker_controller.h"

#include <algorithm>

#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "windows/shared_graphics.h"
#include "windows/shop_services.h"
#include "world/item_values.h"

namespace windows {

namespace {

constexpr std::int32_t kNoticeButtons = 1;
constexpr std::int32_t kNoticePurpose = 0;
constexpr std::int32_t kGold = 1;

// An empty hook is skipped, so an unset service does nothing.
void Run(const std::function<void()>& operation) {
  if (operation) operation();
}

}  // namespace

LockerController::LockerController(LockerServices services)
    : s_(std::move(services)), take_(s_.take), tooltip_(s_.tooltipSources, 76, 50, 2) {
  tooltip_.SetRightLimit(630, 63);
}

void LockerController::Open(const std::string& title, std::int32_t lockerX,
                            std::int32_t lockerY) {
  // The other windows are cleared before the shared surfaces are taken over for this window.
  Run(s_.excludeOthers);
  if (s_.graphics) s_.graphics->Take();
  ClearItems();
  scroll_.firstLine = 0;
  scroll_.thumbPos = 0;
  title_ = title;
  lockerX_ = lockerX;
  lockerY_ = lockerY;
  frame_.open = 1;
  Redraw();
}

void LockerController::Reset() {
  ClearItems();
  scroll_.firstLine = 0;
  scroll_.thumbPos = 0;
}

void LockerController::ClearItems() {
  items_.clear();
  index_.clear();
}

void LockerController::AddItem(std::int32_t item, std::int32_t amount) {
  // try_emplace keeps the first position of a duplicate id; the duplicate is still listed, but
  // GetAmount and SetItem only see the first.
  index_.try_emplace(item, items_.size());
  items_.push_back({item, amount});
}

void LockerController::UnmarkAll() {
  for (StoredItem& stored : items_) stored.keep = 0;
}

void LockerController::SetItem(std::int32_t item, std::int32_t amount) {
  const auto found = index_.find(item);
  if (found == index_.end()) {
    AddItem(item, amount);
    return;
  }
  StoredItem& stored = items_[found->second];
  // Only a changed amount is lit, and highlighting_ tells Tick that it has countdowns to run.
  if (stored.amount != amount) {
    Redraw();
    highlighting_ = 1;
    stored.highlight = kHighlightTicks;
  }
  stored.amount = amount;
  stored.keep = 1;
}

void LockerController::DropUnmarked() {
  const auto unmarked = [](const StoredItem& stored) { return stored.keep == 0; };
  // When nothing is unmarked, the index and the thumb are left as they are.
  if (std::none_of(items_.begin(), items_.end(), unmarked)) return;
  std::erase_if(items_, unmarked);
  // Erasing shifts the positions, so the old index would point at the wrong items or past the end.
  RebuildIndex();
  UpdateThumb();
}

void LockerController::RebuildIndex() {
  index_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) index_.try_emplace(items_[i].itemId, i);
}

void LockerController::ScrollToItem(std::int32_t item) {
  const auto found = index_.find(item);
  if (found == index_.end()) return;
  // The row is position / 4. With firstLine 0, position 13 (row 3) is already shown; position 22
  // (row 5) sets firstLine to 1.
  const std::int32_t row = static_cast<std::int32_t>(found->second) / kColumns;
  if (row < scroll_.firstLine) {
    scroll_.firstLine = row;
  } else if (row > scroll_.firstLine + kRows - 1) {
    scroll_.firstLine = row - (kRows - 1);
  }
  UpdateThumb();
}

void LockerController::UpdateThumb() { scroll_.Fit(RowCount()); }

std::int32_t LockerController::GetAmount(std::int32_t item) const {
  const auto found = index_.find(item);
  return found == index_.end() ? 0 : items_[found->second].amount;
}

void LockerController::Close() {
  tooltip_.Hide();
  frame_.open = 0;
  if (s_.graphics) s_.graphics->Release(*this);
  Redraw();
}

void LockerController::Tick() {
  if (scroll_.Tick(RowCount())) Scrolled();
  // Each lit item loses one tick; highlighting_ stays 1 while any is lit, and a redraw is raised
  // when one goes dark. At 3, an item stays lit through three ticks.
  if (highlighting_ == 0) return;
  highlighting_ = 0;
  for (StoredItem& stored : items_) {
    if (stored.highlight <= 0) continue;
    --stored.highlight;
    highlighting_ = 1;
    if (stored.highlight == 0) Redraw();
  }
}

bool LockerController::InItems(std::int32_t x, std::int32_t y) const {
  return x > frame_.x + kItemZone.left && x < frame_.x + kItemZone.right &&
         y > frame_.y + kItemZone.top && y < frame_.y + kItemZone.bottom;
}

LockerController::Cell LockerController::CellAt(std::int32_t x, std::int32_t y) const {
  // Clamping puts the zone's edges into a cell: x at corner + 249 gives 232 / 57 = 4, which is
  // clamped to column 3. The index counts from firstLine: row 1 of firstLine 2, column 3, gives
  // 15.
  const std::int32_t column = std::clamp((x - frame_.x - kFirstCellLeft) / kCellWidth, 0, kColumns - 1);
  const std::int32_t row = std::clamp((y - frame_.y - kFirstRowTop) / kRowHeight, 0, kRows - 1);
  return {column, row, (scroll_.firstLine + row) * kColumns + column};
}

void LockerController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  // The other button inside the cells takes from that cell and stops any window drag.
  if (otherButton && InItems(x, y)) {
    frame_.dragging = 0;
    Take(CellAt(x, y).index);
    return;
  }
  const bool inColumn =
      x >= frame_.x + ScrollBar::kColumnLeft && x <= frame_.x + ScrollBar::kColumnRight;
  // The thumb is tested first and only inside the scroll column; the arrows come next, then the
  // frame's own press.
  if (inColumn && scroll_.PressThumb(y, frame_.y, ScrollBar::kThumbTop)) {
    if (scroll_.MoveThumb(y, frame_.y, RowCount())) Redraw();
  } else if (frame_.Hit(ScrollBar::kUpArrow, x, y)) {
    if (scroll_.PressUp(RowCount())) Scrolled();
  } else if (frame_.Hit(ScrollBar::kDownArrow, x, y)) {
    if (scroll_.PressDown(RowCount())) Scrolled();
  } else {
    frame_.Press(x, y, kWidth, kHeight, false, scroll_.thumbDragging != 0);
  }
}

void LockerController::Take(std::int32_t index) {
  // A cell past the end of the list, an empty slot, takes nothing.
  if (index < 0 || index >= static_cast<std::int32_t>(items_.size())) return;
  const std::int32_t item = items_[static_cast<std::size_t>(index)].itemId;
  if (take_.Allows(item) && s_.requests) s_.requests->SendLocker9(lockerX_, lockerY_, item);
}

void LockerController::MouseMove(std::int32_t x, std::int32_t y) {
  // Every reason to redraw is collected first, so at most one redraw is raised for them.
  bool redraw = scroll_.MoveThumb(y, frame_.y, RowCount());
  if (WindowFrame::SetHover(upHover_, frame_.Hit(ScrollBar::kUpArrow, x, y))) redraw = true;
  if (WindowFrame::SetHover(downHover_, frame_.Hit(ScrollBar::kDownArrow, x, y))) redraw = true;
  if (frame_.Drag(x, y, kRightLimit, kBottomLimit)) redraw = true;
  if (redraw) Redraw();
  // Hovering stops while the window or the thumb is dragged; a hover still shown is then cleared.
  if (InItems(x, y) && frame_.dragging == 0 && scroll_.thumbDragging == 0) {
    Hover(x, y);
  } else if (hoverCell_ >= 0) {
    Unhover();
    Redraw();
  }
  if (WindowFrame::SetHover(frame_.closeHover, frame_.Hit(kClose, x, y))) Redraw();
}

void LockerController::Hover(std::int32_t x, std::int32_t y) {
  const Cell cell = CellAt(x, y);
  // An empty cell clears the hover, with a redraw only when a cell was lit.
  if (cell.index >= static_cast<std::int32_t>(items_.size())) {
    if (hoverCell_ >= 0) Redraw();
    Unhover();
    return;
  }
  // The same cell returns early, so the tooltip and status line are not sent again on each move.
  if (cell.index == hoverCell_) return;
  hoverCell_ = cell.index;
  hoverColumn_ = cell.column;
  hoverRow_ = cell.row;
  Redraw();
  const StoredItem& stored = items_[static_cast<std::size_t>(cell.index)];
  tooltip_.ShowItem(stored.itemId, stored.amount);
  tooltip_.SetOffsetX(frame_.x + kCellWidth * cell.column);
  tooltip_.SetOffsetY(frame_.y + kRowHeight * cell.row);
  if (s_.take.statusMessage) s_.take.statusMessage(kHoverKind, Describe(stored));
}

void LockerController::Unhover() {
  hoverCell_ = -1;
  tooltip_.Hide();
}

std::string LockerController::Describe(const StoredItem& stored) const {
  const TakeCheck::Services& t = s_.take;
  const std::int32_t weight = t.items ? t.items->GetWeight(stored.itemId) : 0;
  std::string line = (t.items ? t.items->GetName(stored.itemId) : std::string()) + ", " +
                     std::to_string(weight) + " weight, ";
  // The total appears only for weighted stacks of two or more and is multiplied in 64 bits: weight
  // 3 and amount 5 give "15 total, ".
  if (weight > 0 && stored.amount > 1)
    line += std::to_string(static_cast<std::int64_t>(weight) * stored.amount) + " total, ";
  return line + (t.purse ? t.purse->WeightText() : std::string());
}

void LockerController::MouseUp() {
  frame_.Release();
  scroll_.Release();
}

void LockerController::ScrollUp() {
  if (scroll_.ScrollUp(RowCount())) Scrolled();
}

void LockerController::ScrollDown() {
  if (scroll_.ScrollDown(RowCount())) Scrolled();
}

void LockerController::Scrolled() {
  tooltip_.Hide();
  Redraw();
}

void LockerController::DropItem(std::int32_t item, platform::Point at) {
  const bool inside = at.x > frame_.x + kDropZone.left && at.x < frame_.x + kDropZone.right &&
                      at.y > frame_.y + kDropZone.top && at.y < frame_.y + kDropZone.bottom;
  if (!inside) return;
  // Item ids up to kGold are refused with the gold notice.
  if (item <= kGold) {
    Notice(kGoldPair);
    return;
  }
  const std::int32_t held = s_.take.inventory ? s_.take.inventory->GetAmount(item) : 0;
  // A single piece held is stored at once; two or more open the amount box with the held count,
  // and StoreAmount later takes the chosen number.
  if (held < 2) {
    // A refused single piece returns before markListReady.
    if (!StoreOne(item)) return;
  } else if (s_.take.popups) {
    s_.take.popups->OpenAmountBox(kStoreAmountPurpose, held, item, 0);
  }
  Run(s_.markListReady);
}

bool LockerController::StoreOne(std::int32_t item) {
  // With 199 stored, one more is sent; with 200 the notice shows and nothing is sent.
  if (GetAmount(item) >= kSingleDropLimit) {
    Notice(kTooManyPair);
    return false;
  }
  SendStore(item, 1);
  return true;
}

void LockerController::StoreAmount(std::int32_t item, std::int32_t amount) {
  // A zero or negative amount sends nothing and shows no notice.
  if (amount <= 0) return;
  // Summed in 64 bits: an amount near the 32-bit top must not wrap below
  // the limit.
  if (static_cast<std::int64_t>(GetAmount(item)) + amount > kMostStored) {
    Notice(kTooManyPair);
    return;
  }
  SendStore(item, amount);
}

void LockerController::SendStore(std::int32_t item, std::int32_t amount) {
  if (s_.requests) s_.requests->SendLocker7(lockerX_, lockerY_, item, amount);
}

void LockerController::Notice(std::int32_t paired) {
  // The message needs both the popups and the paired texts, but typing is turned off even without
  // them.
  if (s_.take.popups && s_.pairedText)
    s_.take.popups->ShowMessage(kNoticeButtons, kNoticePurpose, s_.pairedText(paired, false),
                                s_.pairedText(paired, true));
  Run(s_.disableTyping);
}

}  // namespace windows
