/*
 * Keeps the spell or skill icon grid: entries placed by column and row, a paged scroll bar, a
 * hovered cell, a drag that moves an entry to another cell, and a training button that asks before
 * it sends. The mouse handlers and Tick change this state and raise content, buttons and drag
 * redraw flags for the drawing code. Layouts are stored in a WinRegister section, one integer per
 * cell in row-major order. Tick counts down the delays that the press handlers set, so arrow
 * repeats, the drag hold and the training cool-down advance only while Tick runs.
 */
#include "ui/icon_grid.h"

#include <algorithm>

#include "core/win_register.h"
#include "protocol/packet_operator.h"

namespace ui {
namespace {

// The scroll bar's parts.
constexpr std::int32_t kUpTop = 332;
constexpr std::int32_t kUpBottom = 347;
constexpr std::int32_t kDownTop = 432;
constexpr std::int32_t kDownBottom = 447;
constexpr std::int32_t kThumbTop = 348;
constexpr std::int32_t kThumbHeight = 15;
constexpr std::int32_t kRepeatDelay = 4;
// The hover's cells begin a little above the presses' cells.
constexpr std::int32_t kHoverTop = 333;
// The two training buttons.
constexpr std::int32_t kTrainLeft = 174;
constexpr std::int32_t kTrainRight = 189;
constexpr std::int32_t kTrainTop1 = 408;
constexpr std::int32_t kTrainBottom1 = 423;
constexpr std::int32_t kTrainTop2 = 426;
constexpr std::int32_t kTrainBottom2 = 441;
// Training presses inside this part of the cool-down are ignored.
constexpr std::int32_t kTrainingIgnored = 195;
constexpr std::int32_t kMostClickAge = 10;
constexpr std::int32_t kMostDragSteps = 10;
constexpr std::int32_t kReleasedDragSteps = 1000;
constexpr std::int32_t kBlinkSteps = 10;
constexpr std::int32_t kBlinkLit = 6;

}  // namespace

SpellItem* IconGrid::EntryAt(std::int32_t column, std::int32_t row) {
  for (SpellItem& entry : entries_)
    if (entry.column == column && entry.row == row) return &entry;
  return nullptr;
}

const SpellItem* IconGrid::EntryAt(std::int32_t column, std::int32_t row) const {
  for (const SpellItem& entry : entries_)
    if (entry.column == column && entry.row == row) return &entry;
  return nullptr;
}

SpellItem* IconGrid::EntryOf(std::int32_t id) {
  for (SpellItem& entry : entries_)
    if (entry.spellId == id) return &entry;
  return nullptr;
}

bool IconGrid::Has(std::int32_t id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](const SpellItem& entry) { return entry.spellId == id; });
}

bool IconGrid::Remove(std::int32_t id) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [id](const SpellItem& entry) { return entry.spellId == id; });
  // Only the first entry with that id is removed.
  if (found == entries_.end()) return false;
  entries_.erase(found);
  contentRedraw_ = 1;
  return true;
}

bool IconGrid::SetLevel(std::int32_t id, std::int32_t level) {
  SpellItem* entry = EntryOf(id);
  if (!entry) return false;
  entry->level = level;
  contentRedraw_ = 1;
  dragRedraw_ = 1;
  return true;
}

bool IconGrid::FreeCell(std::int32_t& column, std::int32_t& row) const {
  // The search runs row-major over every row, not only the shown ones; on false the outputs are
  // left past the last cell and mean nothing.
  for (row = 0; row < kRows; ++row)
    for (column = 0; column < kColumns; ++column)
      if (!EntryAt(column, row)) return true;
  return false;
}

std::vector<SpellItem> IconGrid::ReadLayout(core::WinRegister& layout, std::int32_t section) {
  std::vector<SpellItem> stored;
  layout.OpenSection(section);
  for (std::int32_t i = 0; i < kCells; ++i) {
    const std::int32_t id = layout.ReadInteger(i);
    // Ids of 0 or below mark empty cells, and a repeated id keeps only its first cell.
    if (id <= 0 || std::any_of(stored.begin(), stored.end(),
                               [id](const SpellItem& entry) { return entry.spellId == id; }))
      continue;
    SpellItem entry;
    entry.column = i % kColumns;
    entry.row = i / kColumns;
    entry.spellId = id;
    stored.push_back(entry);
  }
  layout.CloseSection();
  return stored;
}

void IconGrid::WriteLayout(core::WinRegister& layout, std::int32_t section, bool everyValue) const {
  layout.OpenSection(section);
  for (std::int32_t row = 0; row < kRows; ++row) {
    for (std::int32_t column = 0; column < kColumns; ++column) {
      const SpellItem* entry = EntryAt(column, row);
      const std::int32_t id = entry ? entry->spellId : 0;
      const std::int32_t index = row * kColumns + column;
      // With everyValue false, a cell is written only when the stored value differs; an empty cell
      // is stored as 0.
      if (everyValue || layout.ReadInteger(index) != id) layout.WriteInteger(index, id);
    }
  }
  layout.CloseSection();
}

bool IconGrid::PressedCell(std::int32_t x, std::int32_t y, std::int32_t& column,
                           std::int32_t& row) const {
  if (!Between(x, kGridLeft, kCellsRight) || !Between(y, kGridTop, kCellsBottom)) return false;
  column = (x - kGridLeft) / kCellWidth;
  row = (y - kGridTop) / kCellHeight;
  // Rows beyond kShownRows - 1 give no cell, even inside the pixel bounds.
  return Between(column, 0, kColumns - 1) && Between(row, 0, kShownRows - 1);
}

bool IconGrid::HoveredCell(std::int32_t x, std::int32_t y, std::int32_t& column,
                           std::int32_t& row) {
  column = (x - kGridLeft) / kCellWidth;
  row = (y - kGridTop) / kCellHeight;
  // Integer division truncates toward zero, so a point just left of kGridLeft would give column 0;
  // the strict x test keeps such points out, and the y test uses kHoverTop instead.
  return Between(column, 0, kColumns - 1) && Between(row, 0, kShownRows - 1) && x > kGridLeft &&
         y > kHoverTop;
}

void IconGrid::AfterPage() {
  // Page 0 puts the thumb at 0 and kLastPage puts it at kThumbTravel, rounding down for the pages
  // between.
  pageThumb_ = page_ * kThumbTravel / kLastPage;
  buttonsRedraw_ = 1;
  contentRedraw_ = 1;
}

void IconGrid::PageUp() {
  if (page_ <= 0) return;
  --page_;
  AfterPage();
}

void IconGrid::PageDown() {
  if (page_ >= kLastPage) return;
  ++page_;
  AfterPage();
}

void IconGrid::DragThumb(std::int32_t y) {
  if (!draggingThumb_) return;
  // The thumb follows the pointer by the grab offset, and the page is derived from the thumb
  // rounded down, so the page changes only once the thumb passes its step.
  const std::int32_t a = std::clamp(y - thumbGrab_, 0, kThumbTravel);
  page_ = a * kLastPage / kThumbTravel;
  pageThumb_ = a;
  buttonsRedraw_ = 1;
  contentRedraw_ = 1;
}

void IconGrid::PressBar(std::int32_t x, std::int32_t y) {
  if (!Between(x, kBarLeft, kBarRight)) return;
  // The thumb is tested first, so it wins where it overlaps an arrow's span.
  if (Between(y, pageThumb_ + kThumbTop, pageThumb_ + kThumbTop + kThumbHeight)) {
    draggingThumb_ = 1;
    // The grab keeps the pointer's offset from the thumb, so the immediate DragThumb leaves the
    // thumb where it was.
    thumbGrab_ = y - pageThumb_;
    DragThumb(y);
  } else if (Between(y, kUpTop, kUpBottom)) {
    upHeld_ = 1;
    repeatDelay_ = kRepeatDelay;
    // One page turns at once; Tick repeats it after kRepeatDelay ticks while the arrow stays held.
    PageUp();
  } else if (Between(y, kDownTop, kDownBottom)) {
    downHeld_ = 1;
    repeatDelay_ = kRepeatDelay;
    PageDown();
  }
}

void IconGrid::Move(std::int32_t x, std::int32_t y) {
  if (dragging_ && (x != dragX_ || y != dragY_)) {
    dragX_ = x;
    dragY_ = y;
    dragRedraw_ = 1;
  }
  DragThumb(y);
  const std::uint8_t up = Between(x, kBarLeft, kBarRight) && Between(y, kUpTop, kUpBottom);
  const std::uint8_t down = Between(x, kBarLeft, kBarRight) && Between(y, kDownTop, kDownBottom);
  if (up != upHover_ || down != downHover_) buttonsRedraw_ = 1;
  // Leaving an arrow cancels its hold, so the repeat stops even while the button is still down.
  if (!up) upHeld_ = 0;
  if (!down) downHeld_ = 0;
  upHover_ = up;
  downHover_ = down;
  hoverX_ = x;
  hoverY_ = y;
}

void IconGrid::Release() {
  // dragSteps_ is pushed past kMostDragSteps so that Tick no longer counts it and does not set
  // dragHeld_ again; dragging_ itself stays set until EndDrag.
  dragSteps_ = kReleasedDragSteps;
  dragHeld_ = 0;
  upHeld_ = 0;
  downHeld_ = 0;
  draggingThumb_ = 0;
}

void IconGrid::SetHover(std::int32_t column, std::int32_t row, std::int32_t id) {
  hoveredId_ = id;
  hoveredColumn_ = column;
  hoveredRow_ = row;
  hoverOn_ = 1;
}

bool IconGrid::ClearHover() {
  const bool was = hoverOn_ != 0;
  if (was) {
    contentRedraw_ = 1;
    dragRedraw_ = 1;
    hoveredColumn_ = -1;
    hoveredRow_ = -1;
    hoveredId_ = -1;
  }
  hoverOn_ = 0;
  return was;
}

void IconGrid::StartDrag(SpellItem& entry, std::int32_t icon, std::int32_t x, std::int32_t y) {
  dragging_ = 1;
  dragHeld_ = 0;
  dragSteps_ = 0;
  dragX_ = x;
  dragY_ = y;
  draggedId_ = entry.spellId;
  dragIcon_ = icon;
  // The source cell is hidden while its entry is in hand; EndDrag shows every entry again.
  entry.visible = 0;
}

void IconGrid::Drop(std::int32_t column, std::int32_t row) {
  SpellItem* dragged = EntryOf(draggedId_);
  if (!dragged) return;
  for (SpellItem& other : entries_) {
    if (other.column != column || other.row != row || other.spellId == draggedId_) continue;
    // The occupant takes the dragged entry's old cell before that cell is overwritten, so the two
    // entries swap; an empty target cell just receives the entry.
    other.column = dragged->column;
    other.row = dragged->row;
    other.visible = 1;
    break;
  }
  dragged->column = column;
  dragged->row = row;
  dragged->visible = 1;
}

void IconGrid::EndDrag() {
  dragging_ = 0;
  dragHeld_ = 0;
  dragSteps_ = 0;
  hoveredColumn_ = -1;
  hoveredRow_ = -1;
  contentRedraw_ = 1;
  dragRedraw_ = 1;
  for (SpellItem& entry : entries_) entry.visible = 1;
}

bool IconGrid::PressEndsDrag(std::int32_t x, std::int32_t y, std::int32_t keepLeft) const {
  // True only while dragging, outside the span from keepLeft to kBarRight and from kGridTop to
  // kCellsBottom, and not on the bar.
  return dragging_ && (x < keepLeft || x > kBarRight || y < kGridTop || y > kCellsBottom) &&
         !OnBar(x, y);
}

void IconGrid::PressTraining(std::int32_t x, std::int32_t y, std::int32_t selectedId,
                             bool hasSkillPoints) {
  if (!hasSkillPoints || selectedId < 0) return;
  const bool onButton =
      Between(x, kTrainLeft, kTrainRight) &&
      (Between(y, kTrainTop1, kTrainBottom1) || Between(y, kTrainTop2, kTrainBottom2));
  // A press off the buttons clears any pending training id.
  trainingId_ = onButton ? selectedId : 0;
  // A press while the cool-down is at kTrainingIgnored or above does nothing. Below that but above
  // 0 the training is sent without asking, and only at 0 is the question shown.
  if (trainingId_ == 0 || trainingCoolDown_ >= kTrainingIgnored) return;
  if (trainingCoolDown_ > 0) {
    ConfirmTraining();
    return;
  }
  if (training_.showMessage)
    training_.showMessage(3, training_.purpose, "Skill training", "Do you want to train?");
  if (training_.disableTyping) training_.disableTyping();
}

void IconGrid::ConfirmTraining() {
  if (trainingId_ <= 0) return;
  if (training_.requests) training_.requests->SendStatSkill7_2(trainingId_);
  // The cool-down starts even when no request service is set.
  trainingCoolDown_ = kTrainingCoolDown;
}

void IconGrid::Tick(bool blinks) {
  if (trainingCoolDown_ > 0) --trainingCoolDown_;
  if (repeatDelay_ > 0) --repeatDelay_;
  if (clickAge_ < kMostClickAge) ++clickAge_;
  if (blinks) {
    if (trainBlink_ < kBlinkSteps) {
      // From 0, ticks 1 to 5 raise nothing, the sixth raises both flags, ticks 7 to 10 raise
      // nothing, and the eleventh wraps the count to 0 with another redraw: an eleven-tick cycle.
      if (++trainBlink_ == kBlinkLit) {
        buttonsRedraw_ = 1;
        contentRedraw_ = 1;
      }
    } else {
      trainBlink_ = 0;
      buttonsRedraw_ = 1;
      contentRedraw_ = 1;
    }
  }
  // After StartDrag, the first tick makes dragSteps_ 1 and the second makes it 2 and sets
  // dragHeld_; counting stops at kMostDragSteps.
  if (dragging_ && dragSteps_ < kMostDragSteps && ++dragSteps_ > 1) dragHeld_ = 1;
  // Once the delay is spent, a held arrow turns a page on every tick.
  if (repeatDelay_ <= 0) {
    if (upHeld_) PageUp();
    if (downHeld_) PageDown();
  }
}

void IconGrid::Reset() {
  entries_.clear();
  hoveredId_ = -1;
  hoveredColumn_ = -1;
  hoveredRow_ = -1;
  hoverOn_ = 0;
  dragging_ = 0;
  dragHeld_ = 0;
  page_ = 0;
  pageThumb_ = 0;
  upHeld_ = 0;
  downHeld_ = 0;
  draggingThumb_ = 0;
  trainingCoolDown_ = 0;
  contentRedraw_ = 1;
}

}  // namespace ui
