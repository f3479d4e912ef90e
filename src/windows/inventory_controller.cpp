#include "windows/inventory_controller.h"

#include <algorithm>
#include <climits>

#include "core/win_register.h"
#include "graphics/inventory_images.h"
#include "world/item_values.h"

namespace windows {

namespace {

bool Overlaps(const InventoryItem& item, Footprint itemSize, std::int32_t col, std::int32_t row,
              Footprint size) {
  return col < item.col + itemSize.columns && item.col < col + size.columns &&
         row < item.row + itemSize.rows && item.row < row + size.rows;
}

std::vector<InventoryItem>::iterator FindId(std::vector<InventoryItem>& list, std::int32_t id) {
  return std::find_if(list.begin(), list.end(),
                      [id](const InventoryItem& item) { return item.id == id; });
}

}  // namespace

Footprint InventoryController::FootprintOf(std::int32_t sizeCode) {
  if (sizeCode >= 0 && sizeCode <= 3) return {1, sizeCode + 1};
  if (sizeCode >= 4 && sizeCode <= 7) return {2, sizeCode - 3};
  return {1, 1};
}

Footprint InventoryController::FootprintOfItem(std::int32_t id) const {
  return FootprintOf(services_.items ? services_.items->GetSize(id) : 0);
}

void InventoryController::Clear() {
  items_.clear();
  trialItems_.clear();
}

void InventoryController::AddReceivedItem(std::int32_t id, std::int32_t amount) {
  InventoryItem item;
  item.id = id;
  item.amount = amount;
  receivedItems_.push_back(item);
}

void InventoryController::LayoutReceivedItems() {
  layoutCells_.clear();
  if (core::WinRegister* layout = services_.layout) {
    layout->OpenSection(core::WinRegister::kInventory);
    for (std::int32_t cell = 0; cell < kCells; ++cell) {
      const std::int32_t id = layout->ReadInteger(cell);
      if (id <= 0) continue;
      // An id stored twice keeps its first cell.
      if (std::any_of(layoutCells_.begin(), layoutCells_.end(),
                      [id](const InventoryItem& entry) { return entry.id == id; })) {
        layout->WriteInteger(cell, 0);
        continue;
      }
      InventoryItem entry;
      entry.id = id;
      entry.col = cell % kColumns;
      entry.row = cell / kColumns;
      layoutCells_.push_back(entry);
    }
    layout->CloseSection();
  }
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
  PlaceRemainingItems();
  listReady_ = true;
  savedItems_.clear();
}

void InventoryController::PlaceRemainingItems() {
  for (InventoryItem& received : receivedItems_) {
    if (received.mark != 0 || !AddAmount(received.id, received.amount)) continue;
    received.mark = 1;
    RequestImage(received.id);
  }
}

bool InventoryController::AddOrSet(std::int32_t id, std::int32_t amount, bool set) {
  return AddOrSetIn({items_, true}, id, amount, set);
}

bool InventoryController::AddOrSetIn(Target target, std::int32_t id, std::int32_t amount,
                                     bool set) {
  const auto held = FindId(target.list, id);
  if (held != target.list.end()) {
    held->amount = set ? amount : held->amount + amount;
    if (target.record) buttonsRedraw_ = contentRedraw_ = true;
    return true;
  }
  std::int32_t col = 0;
  std::int32_t row = 0;
  if (!FindFreeSpot(target.list, FootprintOfItem(id), col, row)) return false;
  InventoryItem item;
  item.col = col;
  item.row = row;
  item.id = id;
  item.amount = amount;
  target.list.push_back(item);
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
  if (held == target.list.end()) return true;
  held->amount -= amount;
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
  const auto held = FindId(items_, id);
  if (held == items_.end()) return;
  if (held->amount != amount) contentRedraw_ = true;
  held->amount = amount;
  if (held->id != kGoldId && amount == 0) {
    StoreCell(held->col, held->row, 0);
    items_.erase(held);
  }
  buttonsRedraw_ = contentRedraw_ = true;
}

std::int32_t InventoryController::GetAmount(std::int32_t id) const {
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
  return table && std::any_of(items_.begin(), items_.end(), [&](const InventoryItem& item) {
           return table->GetType(item.id) == kKeyType && table->GetSpecValue(item.id) == keyNumber;
         });
}

std::int32_t InventoryController::TotalWeight() const {
  const world::ItemValues* table = services_.items;
  if (!table) return 0;
  std::int64_t total = 0;
  for (const InventoryItem& item : items_)
    total += std::int64_t{table->GetWeight(item.id)} * item.amount;
  if (services_.equippedItems)
    for (const std::int32_t id : services_.equippedItems())
      if (id > 0) total += table->GetWeight(id);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX));
}

bool InventoryController::HasRoomFor(std::int32_t id) const {
  if (Contains(id)) return true;
  std::int32_t col = 0;
  std::int32_t row = 0;
  return FindFreeSpot(items_, FootprintOfItem(id), col, row);
}

bool InventoryController::CanFit(std::int32_t id) {
  listReady_ = false;
  trialItems_ = items_;
  const bool fits = AddOrSetIn({trialItems_, false}, id, 1, false);
  trialItems_.clear();
  listReady_ = true;
  return fits;
}

bool InventoryController::CanAcceptTrade(const std::vector<InventoryItem>& ownOffer,
                                         const std::vector<InventoryItem>& partnerOffer) {
  listReady_ = false;
  trialItems_ = items_;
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
  if (savedItems_.empty()) return;
  items_ = savedItems_;
  savedItems_.clear();
  listReady_ = true;
}

void InventoryController::QueueCell(std::int32_t id, std::int32_t col, std::int32_t row) {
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
  if (layout && queueOverflow_) {
    layout->OpenSection(core::WinRegister::kInventory);
    for (std::int32_t row = 0; row < kRows; ++row) {
      for (std::int32_t col = 0; col < kColumns; ++col) {
        const auto top = std::find_if(items_.begin(), items_.end(), [&](const InventoryItem& i) {
          return i.col == col && i.row == row;
        });
        layout->WriteInteger(row * kColumns + col, top == items_.end() ? 0 : top->id);
      }
    }
    layout->CloseSection();
  } else if (layout && !layoutQueue_.empty()) {
    layout->OpenSection(core::WinRegister::kInventory);
    for (std::size_t i = 0; i < layoutQueue_.size(); ++i) {
      const InventoryItem& entry = layoutQueue_[i];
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

bool InventoryController::FindFreeSpot(const std::vector<InventoryItem>& list, Footprint size,
                                       std::int32_t& col, std::int32_t& row) const {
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
  layout->OpenSection(core::WinRegister::kInventory);
  layout->WriteInteger(row * kColumns + col, id);
  layout->CloseSection();
}

void InventoryController::RequestImage(std::int32_t id) {
  if (services_.images && services_.items)
    services_.images->RequestInventoryImage(services_.items->GetGraphic(id) - 1);
}

}  // namespace windows
