/*
 * Keeps the player's inventory grid: a list of items with cells and amounts, the layout store's
 * record of which id starts at each cell (section kInventory, cell row * kColumns + col), and the
 * mouse handling that picks up, swaps, drops, junks and uses items. LayoutReceivedItems puts
 * received items at their stored cells first and the rest at free spots. Amount changes go through
 * AddOrSetIn and RemoveAmountIn, which work either on the live list, storing cells and raising
 * redraw flags, or on a scratch copy that CanFit and CanAcceptTrade use to test room. A pick-up
 * saves the list so a cancelled drag can restore it. It also queues lifted and put-down cells,
 * which FlushQueue or FinishPendingDrop later write to the store.
 */
#include "windows/inventory_controller.h"

#include <algorithm>
#include <climits>

#include "core/sound_service.h"
#include "core/win_register.h"
#include "graphics/inventory_images.h"
#include "protocol/packet_operator.h"
#include "ui/game_popups.h"
#include "world/item_values.h"

namespace windows {

namespace {

// Two cell rectangles intersect when each starts before the other ends on both axes. For example,
// an item at column 2 spanning two columns covers columns 2 and 3, so a one-cell probe at column 3
// overlaps it and one at column 4 does not.
bool Overlaps(const InventoryItem& item, Footprint itemSize, std::int32_t col, std::int32_t row,
              Footprint size) {
  return col < item.col + itemSize.columns && item.col < col + size.columns &&
         row < item.row + itemSize.rows && item.row < row + size.rows;
}

// Returns the first entry with that id, or the list's end when no entry has it.
std::vector<InventoryItem>::iterator FindId(std::vector<InventoryItem>& list, std::int32_t id) {
  return std::find_if(list.begin(), list.end(),
                      [id](const InventoryItem& item) { return item.id == id; });
}

// An amount or weight figured in 64 bits from a server's numbers, held
// inside 32 bits: a stack or purse past either end stays at that end.
std::int32_t HeldInside32Bits(std::int64_t value) {
  // For example, 2,147,483,000 plus 1,000 is 2,147,484,000 in 64 bits and comes back as
  // 2,147,483,647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

InventoryController::InventoryController(InventoryServices services)
    : services_(std::move(services)),
      tooltip_(services_.tooltipSources, kTooltipAnchor.x, kTooltipAnchor.y, 2) {
  // The limits are set once here, before any item is shown, so every tooltip placement is kept
  // inside them.
  tooltip_.SetRightLimit(kTooltipRightLimit, kTooltipRightGap);
  tooltip_.SetBottomLimit(kTooltipBottomLimit, kTooltipBottomGap);
}

// For example, code 2 gives {1, 3} and code 5 gives {2, 2}. Any code outside 0 to 7 falls back to
// {1, 1}, the same footprint as code 0.
Footprint InventoryController::FootprintOf(std::int32_t sizeCode) {
  if (sizeCode >= 0 && sizeCode <= 3) return {1, sizeCode + 1};
  if (sizeCode >= 4 && sizeCode <= 7) return {2, sizeCode - 3};
  return {1, 1};
}

Footprint InventoryController::FootprintOfItem(std::int32_t id) const {
  // Without an item table every item counts as size code 0, a single cell.
  return FootprintOf(services_.items ? services_.items->GetSize(id) : 0);
}

void InventoryController::Clear() {
  // Only the live and trial lists are emptied; received items, the saved list and the layout queue
  // stay as they are.
  items_.clear();
  trialItems_.clear();
}

void InventoryController::AddReceivedItem(std::int32_t id, std::int32_t amount) {
  InventoryItem item;
  item.id = id;
  item.amount = amount;
  // Only collects the item; nothing is placed until LayoutReceivedItems runs.
  receivedItems_.push_back(item);
}

void InventoryController::LayoutReceivedItems() {
  // First pass: reads every stored cell into layoutCells_, one entry per id with the column and
  // row of that cell.
  layoutCells_.clear();
  if (core::WinRegister* layout = services_.layout) {
    layout->OpenSection(core::WinRegister::kInventory);
    for (std::int32_t cell = 0; cell < kCells; ++cell) {
      const std::int32_t id = layout->ReadInteger(cell);
      // A cell holding 0 or less is empty.
      if (id <= 0) continue;
      // An id stored twice keeps its first cell.
      if (std::any_of(layoutCells_.begin(), layoutCells_.end(),
                      [id](const InventoryItem& entry) { return entry.id == id; })) {
        layout->WriteInteger(cell, 0);
        continue;
      }
      InventoryItem entry;
      entry.id = id;
      // Cells are numbered row by row, the same numbering StoreCell writes.
      entry.col = cell % kColumns;
      entry.row = cell / kColumns;
      layoutCells_.push_back(entry);
    }
    layout->CloseSection();
  }
  // Second pass: each received id that has a stored cell is placed there and marked, so
  // PlaceRemainingItems skips it. Gold's amount is also reported through showGold here, but only
  // when gold has a stored cell.
  for (InventoryItem& received : receivedItems_) {
    const auto stored = FindId(layoutCells_, received.id);
    if (stored == layoutCells_.end()) continue;
    if (received.id == kGoldId && services_.showGold) services_.showGold(received.amount);
    received.mark = 1;
    // A stored cell is taken as it is, even where the item no longer fits.
    InventoryItem item;
    item.id = received.id;
    item.col = stored->col;
    item.row = stored->row;
    item.amount = received.amount;
    items_.push_back(item);
    RequestImage(item.id);
  }
  // The unmarked items then take free spots. receivedItems_ is not cleared, so an item left
  // without room stays unmarked.
  PlaceRemainingItems();
  listReady_ = true;
  // A freshly built list makes any list saved before a drag stale.
  savedItems_.clear();
}

void InventoryController::PlaceRemainingItems() {
  for (InventoryItem& received : receivedItems_) {
    // An item that is already marked, or one that AddAmount refuses, is left unmarked or as it was
    // and gets no image request.
    if (received.mark != 0 || !AddAmount(received.id, received.amount)) continue;
    received.mark = 1;
    RequestImage(received.id);
  }
}

bool InventoryController::AddOrSet(std::int32_t id, std::int32_t amount, bool set) {
  // The live list with recording on: a new cell is written to the store and redraw flags are
  // raised.
  return AddOrSetIn({items_, true}, id, amount, set);
}

bool InventoryController::AddOrSetIn(Target target, std::int32_t id, std::int32_t amount,
                                     bool set) {
  const auto held = FindId(target.list, id);
  // A held id only changes its amount and keeps its cell. The amount is replaced when set is true;
  // otherwise it is added in 64 bits and held inside 32.
  if (held != target.list.end()) {
    // Gold taken out of a store onto a full purse must not wrap to a
    // negative amount.
    held->amount = set ? amount : HeldInside32Bits(std::int64_t{held->amount} + amount);
    if (target.record) buttonsRedraw_ = contentRedraw_ = true;
    return true;
  }
  std::int32_t col = 0;
  std::int32_t row = 0;
  // A new entry needs a free spot for its whole footprint. False means there was no room and the
  // list is unchanged.
  if (!FindFreeSpot(target.list, FootprintOfItem(id), col, row)) return false;
  InventoryItem item;
  item.col = col;
  item.row = row;
  item.id = id;
  item.amount = amount;
  target.list.push_back(item);
  // Only the live list stores the new cell and asks for redraws; a trial list stays in memory.
  if (target.record) {
    StoreCell(col, row, id);
    buttonsRedraw_ = contentRedraw_ = true;
  }
  return true;
}

bool InventoryController::RemoveAmount(std::int32_t id, std::int32_t amount) {
  return RemoveAmountIn({items_, true}, id, amount);
}

bool InventoryController::RemoveAmountIn(Target target, std::int32_t id, std::int32_t amount) {
  const auto held = FindId(target.list, id);
  // Reports success in every case, even when the id is not held and nothing changes.
  if (held == target.list.end()) return true;
  held->amount = HeldInside32Bits(std::int64_t{held->amount} - amount);
  // A stack that reaches exactly 0 leaves the list and frees its stored cell. Gold is the
  // exception: its entry stays, with an amount of 0.
  if (held->id != kGoldId && held->amount == 0) {
    const std::int32_t col = held->col;
    const std::int32_t row = held->row;
    target.list.erase(held);
    if (target.record) StoreCell(col, row, 0);
  }
  if (target.record) buttonsRedraw_ = contentRedraw_ = true;
  return true;
}

void InventoryController::SetAmount(std::int32_t id, std::int32_t amount) {
  // Unlike AddOrSet, an id that is not held is not added, and the amount is taken as given.
  if (const auto held = FindId(items_, id); held != items_.end()) {
    held->amount = amount;
    if (held->id != kGoldId && amount == 0) {
      StoreCell(held->col, held->row, 0);
      items_.erase(held);
    }
    buttonsRedraw_ = contentRedraw_ = true;
  }
  // A tooltip showing the item follows its amount, or goes with it.
  tooltip_.Refresh(id, amount);
}

std::int32_t InventoryController::GetAmount(std::int32_t id) const {
  // Returns 0 for an id that is not held, the same as for a gold entry at 0.
  for (const InventoryItem& item : items_)
    if (item.id == id) return item.amount;
  return 0;
}

bool InventoryController::Contains(std::int32_t id) const {
  return std::any_of(items_.begin(), items_.end(),
                     [id](const InventoryItem& item) { return item.id == id; });
}

bool InventoryController::HasKey(std::int32_t keyNumber) const {
  const world::ItemValues* table = services_.items;
  // A key is an item of kKeyType whose spec value equals the number. Without an item table no key
  // is found.
  return table && std::any_of(items_.begin(), items_.end(), [&](const InventoryItem& item) {
           return table->GetType(item.id) == kKeyType && table->GetSpecValue(item.id) == keyNumber;
         });
}

std::int32_t InventoryController::TotalWeight() const {
  const world::ItemValues* table = services_.items;
  if (!table) return 0;
  // Summed in 64 bits: for example, a weight of 50,000 times a stack of 100,000 is 5,000,000,000,
  // past 32 bits, so the total is returned as INT32_MAX. Each equipped id above 0 adds its weight
  // once.
  std::int64_t total = 0;
  for (const InventoryItem& item : items_)
    total += std::int64_t{table->GetWeight(item.id)} * item.amount;
  if (services_.equippedItems)
    for (const std::int32_t id : services_.equippedItems())
      if (id > 0) total += table->GetWeight(id);
  return HeldInside32Bits(total);
}

bool InventoryController::HasRoomFor(std::int32_t id) const {
  // A held id only grows its stack, so it needs no new cell.
  if (Contains(id)) return true;
  std::int32_t col = 0;
  std::int32_t row = 0;
  return FindFreeSpot(items_, FootprintOfItem(id), col, row);
}

bool InventoryController::CanFit(std::int32_t id) {
  // listReady_ stays false while trialItems_ is in use, and MouseDown ignores grid presses
  // meanwhile. The live list is never touched here.
  listReady_ = false;
  trialItems_ = items_;
  // One unit is tried on the copy with recording off, so no cell is stored and no redraw is
  // raised.
  const bool fits = AddOrSetIn({trialItems_, false}, id, 1, false);
  trialItems_.clear();
  listReady_ = true;
  return fits;
}

bool InventoryController::CanAcceptTrade(const std::vector<InventoryItem>& ownOffer,
                                         const std::vector<InventoryItem>& partnerOffer) {
  listReady_ = false;
  trialItems_ = items_;
  // The own offer is removed first, so the cells it frees can take the partner's items. The first
  // partner item without room ends the check.
  for (const InventoryItem& offered : ownOffer)
    RemoveAmountIn({trialItems_, false}, offered.id, offered.amount);
  bool fits = true;
  for (const InventoryItem& offered : partnerOffer) {
    if (!AddOrSetIn({trialItems_, false}, offered.id, offered.amount, false)) {
      fits = false;
      break;
    }
  }
  trialItems_.clear();
  listReady_ = true;
  return fits;
}

void InventoryController::RestoreSavedList() {
  // Only a list saved by PickUp can come back. A clean put-down and LayoutReceivedItems both clear
  // it.
  if (savedItems_.empty()) return;
  items_ = savedItems_;
  savedItems_.clear();
  listReady_ = true;
}

void InventoryController::QueueCell(std::int32_t id, std::int32_t col, std::int32_t row) {
  // Once kLayoutQueueSize entries are queued the queue stops growing. The overflow flag then makes
  // the next flush rewrite every cell from the live list instead.
  if (layoutQueue_.size() >= kLayoutQueueSize) {
    queueOverflow_ = true;
    return;
  }
  InventoryItem entry;
  entry.id = id;
  entry.col = col;
  entry.row = row;
  layoutQueue_.push_back(entry);
}

void InventoryController::FlushQueue() {
  core::WinRegister* layout = services_.layout;
  // On overflow, each cell gets the id whose top-left corner lies there, or 0. Cells covered by
  // the rest of a large item are therefore written as 0.
  if (layout && queueOverflow_) {
    layout->OpenSection(core::WinRegister::kInventory);
    for (std::int32_t row = 0; row < kRows; ++row) {
      for (std::int32_t col = 0; col < kColumns; ++col) {
        layout->WriteInteger(row * kColumns + col, IdAtTopLeft(col, row));
      }
    }
    layout->CloseSection();
  } else if (layout && !layoutQueue_.empty()) {
    layout->OpenSection(core::WinRegister::kInventory);
    for (std::size_t i = 0; i < layoutQueue_.size(); ++i) {
      const InventoryItem& entry = layoutQueue_[i];
      // Entries alternate: even ones are lifts, written as 0, and odd ones are put-downs, written
      // with the id. For example, dropping the held item so that its top-left meets another item's
      // top-left queues the put-down at that cell and then the other item's lift from the same
      // cell. Skipping that lift keeps the held id written there.
      const bool lifted = i % 2 == 0;
      // A lift from the cell the last put-down used would undo it.
      if (lifted && i > 0 && entry.col == layoutQueue_[i - 1].col &&
          entry.row == layoutQueue_[i - 1].row)
        continue;
      layout->WriteInteger(entry.row * kColumns + entry.col, lifted ? 0 : entry.id);
    }
    layout->CloseSection();
  }
  layoutQueue_.clear();
  queueOverflow_ = false;
}

void InventoryController::FinishPendingDrop() {
  // Does nothing while an item is still held.
  if (holding_) return;
  dragX_ = dragY_ = 0;
  core::WinRegister* layout = services_.layout;
  if (layout && queueOverflow_) {
    FlushQueue();
    return;
  }
  // Not FlushQueue's lifts and put-downs: the drag was cancelled, so a lift
  // written as 0 would lose the cell of an item still partly held.
  if (layout && !layoutQueue_.empty()) {
    layout->OpenSection(core::WinRegister::kInventory);
    for (const InventoryItem& entry : layoutQueue_)
      layout->WriteInteger(entry.row * kColumns + entry.col, IdAtTopLeft(entry.col, entry.row));
    layout->CloseSection();
  }
  layoutQueue_.clear();
  queueOverflow_ = false;
}

std::int32_t InventoryController::IdAtTopLeft(std::int32_t col, std::int32_t row) const {
  // Only an item whose top-left corner is exactly at the cell counts; a cell covered by another
  // part of a large item gives 0.
  const auto top = std::find_if(items_.begin(), items_.end(), [&](const InventoryItem& item) {
    return item.col == col && item.row == row;
  });
  return top == items_.end() ? 0 : top->id;
}

bool InventoryController::FindFreeSpot(const std::vector<InventoryItem>& list, Footprint size,
                                       std::int32_t& col, std::int32_t& row) const {
  // Scans rows from the top and columns from the left and stops at the first fit. The loop bounds
  // keep the whole footprint inside the grid; for example, a footprint two columns wide can start
  // at most at column kColumns - 2.
  for (std::int32_t r = 0; r <= kRows - size.rows; ++r) {
    for (std::int32_t c = 0; c <= kColumns - size.columns; ++c) {
      // Every entry blocks its cells, shown or held.
      const bool taken = std::any_of(list.begin(), list.end(), [&](const InventoryItem& item) {
        return Overlaps(item, FootprintOfItem(item.id), c, r, size);
      });
      if (taken) continue;
      col = c;
      row = r;
      return true;
    }
  }
  return false;
}

void InventoryController::StoreCell(std::int32_t col, std::int32_t row, std::int32_t id) {
  core::WinRegister* layout = services_.layout;
  if (!layout) return;
  // The section is opened and closed around each single write.
  layout->OpenSection(core::WinRegister::kInventory);
  layout->WriteInteger(row * kColumns + col, id);
  layout->CloseSection();
}

void InventoryController::RequestImage(std::int32_t id) {
  if (services_.images && services_.items)
    services_.images->RequestInventoryImage(services_.items->GetGraphic(id) - 1);
}

// These lookups give 0 or an empty name without an item table. The helpers below do nothing when
// their service is missing.
std::int32_t InventoryController::GraphicOf(std::int32_t id) const {
  return services_.items ? services_.items->GetGraphic(id) : 0;
}
std::int32_t InventoryController::SizeOf(std::int32_t id) const {
  return services_.items ? services_.items->GetSize(id) : 0;
}
std::int32_t InventoryController::SpecialOf(std::int32_t id) const {
  return services_.items ? services_.items->GetSpecial(id) : 0;
}
std::string InventoryController::NameOf(std::int32_t id) const {
  return services_.items ? services_.items->GetName(id) : std::string();
}
void InventoryController::Sound(std::int32_t effect) const {
  if (input_.sfx) input_.sfx->PlayEffectFull(effect);
}
void InventoryController::Status(std::int32_t kind, const std::string& text) const {
  if (input_.setStatus) input_.setStatus(kind, text);
}
std::string InventoryController::Text(std::int32_t n) const {
  return input_.text ? input_.text(n) : std::string();
}
std::string InventoryController::Paired(std::int32_t n, bool second) const {
  return input_.pairedText ? input_.pairedText(n, second) : std::string();
}
void InventoryController::Message(std::int32_t buttons, std::int32_t purpose,
                                  const std::string& caption, const std::string& text) const {
  if (input_.popups) input_.popups->ShowMessage(buttons, purpose, caption, text);
}
void InventoryController::SetDragImage(bool on) const {
  if (input_.setDragImage) input_.setDragImage(on);
}

// Input.

bool InventoryController::CellAt(std::int32_t x, std::int32_t y, std::int32_t& col,
                                 std::int32_t& row) {
  // Integer division truncates toward zero, so a point less than one pitch left of or above the
  // grid also gives column or row 0. The fixed lower bounds on x and y are checked as well as the
  // range.
  col = (x - kGridAt.x) / kPitch;
  row = (y - kGridAt.y) / kPitch;
  return col >= 0 && col <= kColumns - 1 && row >= 0 && row <= kRows - 1 && x >= 110 && y >= 334;
}

platform::Point InventoryController::DropTarget(std::int32_t x, std::int32_t y,
                                                std::int32_t sizeCode) {
  // A footprint two columns wide moves x 12 px to the left, and each row beyond the first moves y
  // 12 px up, before dividing; three rows shift y by 24 px. The result is then pulled back so the
  // footprint's last column and row stay in the grid, and neither goes below 0.
  const Footprint size = FootprintOf(sizeCode);
  const std::int32_t extra = size.rows - 1;
  std::int32_t col = size.columns == 2 ? (x - kGridAt.x - 12) / kPitch : (x - kGridAt.x) / kPitch;
  std::int32_t row = extra > 0 ? (y - 12 * extra - kGridAt.y) / kPitch : (y - kGridAt.y) / kPitch;
  if (col + size.columns - 1 > kColumns - 1) col = kColumns - size.columns;
  if (row + extra > kRows - 1) row = kRows - 1 - extra;
  return {std::max(col, 0), std::max(row, 0)};
}

std::int32_t InventoryController::FindItemAt(std::int32_t col, std::int32_t row) const {
  // Returns the first item covering the cell, shown or held, or 0 when none does.
  for (const InventoryItem& item : items_)
    if (Overlaps(item, FootprintOfItem(item.id), col, row, {1, 1})) return item.id;
  return 0;
}

std::int32_t InventoryController::CountOverlapping(std::int32_t col, std::int32_t row,
                                                   Footprint size) const {
  // Counts shown items other than the held one under the footprint. This matches PutDown, which
  // swaps with one such item and refuses two or more.
  std::int32_t count = 0;
  for (const InventoryItem& item : items_)
    if (item.id != heldId_ && item.shown == 1 &&
        Overlaps(item, FootprintOfItem(item.id), col, row, size))
      ++count;
  return count;
}

InventoryController::Held InventoryController::GetHeld() const {
  Held held;
  held.holding = holding_ != 0;
  held.dragActive = dragActive_ != 0;
  held.fromPaperdoll = fromPaperdoll_ != 0;
  held.id = heldId_;
  held.sizeCode = heldSize_;
  held.graphic = heldGraphic_;
  held.subSlot = paperdollSubSlot_;
  held.at = {dragX_, dragY_};
  return held;
}

void InventoryController::Tick() {
  // Click ticks stop at 10, so the double-click test stays false after a long pause. A press held
  // for two ticks becomes an active drag, unless pressTicks_ was pushed to 1000.
  if (clickTicks_ < 10) ++clickTicks_;
  if (infoPause_ > 0) --infoPause_;
  if (holding_ && pressTicks_ < 10) {
    ++pressTicks_;
    if (pressTicks_ > 1) dragActive_ = 1;
  }
}

void InventoryController::MouseMove(std::int32_t x, std::int32_t y) {
  // The drag position, and its redraw, change only when the pointer has really moved.
  if (holding_ && (x != dragX_ || y != dragY_)) {
    dragX_ = x;
    dragY_ = y;
    dragRedraw_ = true;
  }
  ButtonHover(x, y);
  GridHover(x, y);
  lastMoveX_ = x;
  lastMoveY_ = y;
}

void InventoryController::ButtonHover(std::int32_t x, std::int32_t y) {
  // Outside the drop button's horizontal extent both hovers clear. Inside it, each button checks
  // only its own vertical range, so the junk button is tested within that same extent.
  if (x < kDropButton.left || x > kDropButton.right) {
    if (dropHover_ || junkHover_) {
      dropHover_ = junkHover_ = 0;
      buttonsRedraw_ = true;
    }
    return;
  }
  const auto hover = [&](std::uint8_t& flag, const platform::Rect& button, std::int32_t text) {
    // No button hover counts while a paper-doll item is held; the status text is shown only as a
    // hover begins.
    const bool over = y >= button.top && y <= button.bottom && !fromPaperdoll_;
    if (over && !flag) Status(1, Text(text));
    if (flag != (over ? 1 : 0)) buttonsRedraw_ = true;
    flag = over ? 1 : 0;
  };
  hover(dropHover_, kDropButton, 52);
  hover(junkHover_, kJunkButton, 53);
}

void InventoryController::ClearHover() {
  if (hoverShown_) {
    RedrawBoth();
    // -1 marks no hovered cell, so the next hover over any item shows it anew.
    hoverLeft_ = hoverTop_ = hoverId_ = -1;
  }
  tooltip_.Hide();
  dropBlocked_ = 0;
  hoverShown_ = 0;
}

void InventoryController::GridHover(std::int32_t x, std::int32_t y) {
  lastHoverX_ = x;
  lastHoverY_ = y;
  std::int32_t col = 0;
  std::int32_t row = 0;
  if (!CellAt(x, y, col, row)) return ClearHover();
  if (holding_) {
    const platform::Point target = DropTarget(x, y, heldSize_);
    const Footprint size = FootprintOf(heldSize_);
    // More than one shown item under the held footprint blocks the drop; exactly one would be a
    // swap.
    dropBlocked_ = CountOverlapping(target.x, target.y, size) > 1 ? 1 : 0;
    hoverSize_ = heldSize_;
    hoverLeft_ = target.x;
    hoverTop_ = target.y;
    hoverRight_ = target.x + size.columns - 1;
    hoverBottom_ = target.y + size.rows - 1;
    hoverShown_ = 1;
    RedrawBoth();
    return;
  }
  const auto found = std::find_if(items_.begin(), items_.end(), [&](const InventoryItem& item) {
    return item.shown == 1 && Overlaps(item, FootprintOfItem(item.id), col, row, {1, 1});
  });
  if (found == items_.end()) return ClearHover();
  // Still on the same item: nothing is redone, so the tooltip and status line are not reset on
  // every move.
  if (found->col == hoverLeft_ && found->row == hoverTop_) return;
  HoverItem(*found);
}

void InventoryController::HoverItem(const InventoryItem& item) {
  const Footprint size = FootprintOfItem(item.id);
  hoverSize_ = SizeOf(item.id);
  hoverId_ = item.id;
  hoverLeft_ = item.col;
  hoverTop_ = item.row;
  hoverRight_ = item.col + size.columns - 1;
  hoverBottom_ = item.row;
  tooltip_.ShowItem(item.id, item.amount);
  tooltip_.SetOffsetX(hoverRight_ * kPitch);
  tooltip_.SetOffsetY(hoverBottom_ * kPitch);
  // Turned left of the item, the box clears both columns of a wide one.
  tooltip_.SetExtraShiftX(size.columns == 2 ? kPitch : 0);
  // Below the anchor on the top two rows, above it on the lower two.
  tooltip_.SetVerticalMode(item.row <= 1 ? 0 : 1);
  // infoPause_ counts down in Tick, and the status line is left alone until it reaches 0.
  if (infoPause_ <= 0) {
    const std::int32_t weight = services_.items ? services_.items->GetWeight(item.id) : 0;
    std::string line = NameOf(item.id) + ", " + std::to_string(weight) + " weight, ";
    // The total is figured in 64 bits: a large stack of heavy items passes 32.
    if (weight != 0 && item.amount > 1)
      line += std::to_string(std::int64_t{weight} * item.amount) + " total, ";
    if (input_.weightText) line += input_.weightText();
    Status(5, line);
  }
  dropBlocked_ = 0;
  hoverShown_ = 1;
  RedrawBoth();
}

void InventoryController::RefreshHover() {
  // Forgetting the hovered cell makes the replayed move show the item under the pointer again.
  hoverLeft_ = hoverTop_ = -1;
  MouseMove(lastMoveX_, lastMoveY_);
}

void InventoryController::CancelDrag() {
  holding_ = 0;
  dragActive_ = 0;
  pressTicks_ = 0;
  // Restores the list saved at pick-up, which also undoes any swap made during the drag. The
  // layout queue is left for FinishPendingDrop.
  RestoreSavedList();
  hoverLeft_ = hoverTop_ = -1;
  RedrawBoth();
  SetDragImage(false);
}

void InventoryController::HoldFromPaperdoll(std::int32_t id, std::int32_t graphic,
                                            std::int32_t subSlot, std::int32_t x, std::int32_t y) {
  hoverSize_ = heldSize_ = SizeOf(id);
  hoverId_ = heldId_ = id;
  // The item is held without any entry in items_. The paper doll's own graphic and sub-slot are
  // kept so it can be put back there.
  heldGraphic_ = GraphicOf(id) - 1;
  holding_ = 1;
  fromPaperdoll_ = 1;
  paperdollGraphic_ = graphic;
  paperdollSubSlot_ = subSlot;
  dragActive_ = 0;
  pressTicks_ = 0;
  dragX_ = x;
  dragY_ = y;
  if (input_.raiseViewportRedraw) input_.raiseViewportRedraw();
  SetDragImage(true);
}

void InventoryController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  std::int32_t col = 0;
  std::int32_t row = 0;
  const bool onGrid = CellAt(x, y, col, row);
  // While a paper-doll item is held, every press goes to PressFromPaperdoll, even over the
  // buttons.
  if (fromPaperdoll_) return PressFromPaperdoll(x, y, otherButton);
  const auto in = [&](const platform::Rect& r) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
  };
  if (in(kDropButton)) return PressDropButton();
  if (in(kJunkButton)) return PressJunkButton();
  if (!listReady_) return;
  if (otherButton) {
    // With a locker open, the other button stores the item under the pointer; among overlapping
    // entries the last in the list wins. Otherwise, with nothing held, it uses the item at once. A
    // held item is dropped back afterwards.
    if (input_.lockerOpen && input_.lockerOpen()) {
      std::int32_t id = 0;
      for (const InventoryItem& item : items_)
        if (Overlaps(item, FootprintOfItem(item.id), col, row, {1, 1})) id = item.id;
      if (onGrid && id > 0 && input_.storeInLocker) {
        input_.storeInLocker(id);
        tooltip_.Hide();
      }
    } else if (!holding_ && onGrid) {
      if (const std::int32_t id = FindItemAt(col, row); id > 0) return UseItem(id, 2);
    }
    if (holding_) {
      CancelDrag();
      RefreshHover();
    }
    return;
  }
  if (!onGrid) {
    if (holding_) {
      CancelDrag();
      RefreshHover();
    }
    return;
  }
  // A left press on the grid first closes an open amount box.
  if (input_.popups && input_.popups->AmountBoxOpen()) input_.popups->CloseAmountBox();
  if (!holding_) return PickUp(col, row, x, y);
  // A second press on the same cell within kDoubleClickTicks of the pick-up uses the held item
  // instead of putting it down.
  if (clickTicks_ < kDoubleClickTicks && col == lastClickCol_ && row == lastClickRow_)
    return UseItem(heldId_, 2);
  PutDown(x, y);
}

void InventoryController::PressFromPaperdoll(std::int32_t x, std::int32_t y, bool otherButton) {
  std::int32_t col = 0;
  std::int32_t row = 0;
  // A left press, or any press once dragging, on the grid asks to move the item into the inventory
  // when there is room; a cursed item only shows a message. In both cases the hold is kept.
  // Without room the hold ends, and the other button during a plain press puts the item back on
  // the paper doll.
  if (!otherButton || dragActive_) {
    if (!CellAt(x, y, col, row)) return;
    if (HasRoomFor(heldId_)) {
      if (SpecialOf(heldId_) == kSpecialCursed) {
        Message(1, 0, Paired(100, false), Paired(100, true));
      } else {
        PlayUseSound(heldId_);
        if (input_.requests) input_.requests->SendPaperdoll4(heldId_, paperdollSubSlot_);
      }
      return;
    }
    fromPaperdoll_ = 0;
    CancelDrag();
    if (input_.raiseViewportRedraw) input_.raiseViewportRedraw();
    RefreshHover();
    return;
  }
  if (input_.putBackOnPaperdoll) input_.putBackOnPaperdoll(heldId_, paperdollGraphic_);
  PlayUseSound(heldId_);
  if (input_.raiseViewportRedraw) input_.raiseViewportRedraw();
  fromPaperdoll_ = 0;
  CancelDrag();
  RefreshHover();
}

void InventoryController::PressDropButton() {
  if (!holding_) {
    Message(1, 0, Paired(56, false), Text(52));
    return;
  }
  const std::int32_t held = GetAmount(heldId_);
  // The checks run in order: undroppable, restricted map, a stack above one asks for an amount,
  // gold at 0 only reports, and otherwise one unit is sent. Whichever branch runs, the hold ends.
  if (SpecialOf(heldId_) == kSpecialUndroppable) {
    Message(1, 0, Paired(99, false), Paired(99, true));
  } else if (input_.onRestrictedMap && input_.onRestrictedMap()) {
    Message(1, 0, Text(40), Text(276));
  } else if (held > 1) {
    if (input_.popups) input_.popups->OpenAmountBox(kAmountDrop, held, heldId_, 0);
  } else if (heldId_ == kGoldId && held == 0) {
    Status(4, NameOf(kGoldId) + " " + Text(63));
  } else if (input_.requests) {
    input_.requests->SendItem24(heldId_, 1, -1, -1);
  }
  CancelDrag();
  RefreshHover();
}

void InventoryController::PressJunkButton() {
  if (!holding_) {
    Message(1, 0, Paired(56, false), Text(53));
    return;
  }
  const std::int32_t held = GetAmount(heldId_);
  if (held > 1) {
    if (input_.popups) input_.popups->OpenAmountBox(kAmountJunk, held, heldId_, 0);
  } else if (heldId_ == kGoldId && held == 0) {
    Status(4, NameOf(kGoldId) + " " + Text(63));
  } else {
    // The id waits in junkItemId_ for the answer to the kMessageJunk box.
    junkItemId_ = heldId_;
    Message(3, kMessageJunk, "Destroy Item", "Destroy the " + NameOf(heldId_) + " ?");
  }
  CancelDrag();
  RefreshHover();
}

void InventoryController::PickUp(std::int32_t col, std::int32_t row, std::int32_t x,
                                 std::int32_t y) {
  // Starts the double-click timer, saves the list for a cancel and begins a fresh layout queue
  // with the lift of the picked item.
  clickTicks_ = 0;
  lastClickCol_ = col;
  lastClickRow_ = row;
  savedItems_ = items_;
  layoutQueue_.clear();
  queueOverflow_ = false;
  for (InventoryItem& item : items_) {
    if (!Overlaps(item, FootprintOfItem(item.id), col, row, {1, 1})) continue;
    Sound(20);
    QueueCell(item.id, item.col, item.row);
    hoverSize_ = heldSize_ = SizeOf(item.id);
    hoverId_ = heldId_ = item.id;
    heldGraphic_ = GraphicOf(item.id) - 1;
    dragX_ = x;
    dragY_ = y;
    holding_ = 1;
    dragActive_ = 0;
    pressTicks_ = 0;
    // The entry is hidden, not removed: it keeps its old cell until it is put down and still
    // blocks that cell for FindFreeSpot.
    item.shown = 0;
    RedrawBoth();
    SetDragImage(true);
  }
}

void InventoryController::PutDown(std::int32_t x, std::int32_t y) {
  const platform::Point target = DropTarget(x, y, heldSize_);
  const Footprint size = FootprintOf(heldSize_);
  std::vector<InventoryItem*> under;
  for (InventoryItem& item : items_)
    if (item.id != heldId_ && item.shown == 1 &&
        Overlaps(item, FootprintOfItem(item.id), target.x, target.y, size))
      under.push_back(&item);
  const auto held = FindId(items_, heldId_);
  // Without a live entry for the held id, nothing happens.
  if (held == items_.end()) return;
  if (under.empty()) {
    PlayUseSound(heldId_);
    savedItems_.clear();
    held->col = target.x;
    held->row = target.y;
    held->shown = 1;
    QueueCell(heldId_, target.x, target.y);
    FlushQueue();
    holding_ = 0;
    dragActive_ = 0;
    // 1000 keeps Tick from turning this press into an active drag.
    pressTicks_ = 1000;
    hoverLeft_ = hoverTop_ = -1;
    RedrawBoth();
    SetDragImage(false);
    if (input_.moved) input_.moved();
    return;
  }
  // With two or more items under the footprint, the press is ignored and the hold stays.
  if (under.size() > 1) return;
  InventoryItem& other = *under.front();
  // The held item takes the target and the one underneath becomes held, with its lift queued after
  // the put-down. The saved list stays, so a cancel undoes both moves.
  Sound(20);
  held->col = target.x;
  held->row = target.y;
  held->shown = 1;
  QueueCell(held->id, target.x, target.y);
  QueueCell(other.id, other.col, other.row);
  hoverId_ = heldId_ = other.id;
  hoverSize_ = heldSize_ = SizeOf(other.id);
  heldGraphic_ = GraphicOf(other.id) - 1;
  dragX_ = x;
  dragY_ = y;
  other.shown = 0;
  dragActive_ = 0;
  pressTicks_ = 1000;
  RedrawBoth();
}

void InventoryController::MouseUp() {
  // Releasing an active drag acts as a left press at the last hovered point, so a drag and release
  // puts down like a second click.
  if (dragActive_ && holding_) MouseDown(lastHoverX_, lastHoverY_, false);
  pressTicks_ = 1000;
  dragActive_ = 0;
}

// Each item type maps to a sound effect number; any type not listed uses 40.
std::int32_t InventoryController::UseSoundOf(std::int32_t type) {
  switch (type) {
    case 0:
      return 39;
    case 2:
      return 46;
    case 3:
    case 22:
    case 25:
      return 47;
    case 4:
    case 6:
      return 19;
    case 7:
      return 64;
    case 8:
    case 17:
      return 49;
    case 9:
      return 56;
    case 10:
    case 11:
      return 44;
    case 12:
    case 13:
    case 14:
    case 15:
      return 45;
    case 16:
      return 41;
    case 18:
    case 19:
      return 43;
    case 20:
    case 21:
      return 42;
    case 24:
      return 48;
    case 28:
      return 20;
    default:
      return 40;
  }
}

void InventoryController::PlayUseSound(std::int32_t id) {
  // Without an item table no sound plays.
  if (services_.items) Sound(UseSoundOf(services_.items->GetType(id)));
}

}  // namespace windows
