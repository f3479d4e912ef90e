#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ui/panel_tabs.h"

namespace core {
class WinRegister;
}
namespace graphics {
class InventoryImages;
}
namespace world {
class ItemValues;
}

namespace windows {

// One held item; also the element of the trade, chest and locker lists.
struct InventoryItem {
  std::int32_t col = 0;
  std::int32_t row = 0;
  std::int32_t id = 0;
  std::int32_t amount = 0;
  // Drawn and blocking its cells; 0 while the player holds it.
  std::uint8_t shown = 1;
  std::int16_t highlight = 0;
  // In the received list: 1 once the item is placed.
  std::uint8_t mark = 0;
};

// An item's footprint on the grid.
struct Footprint {
  std::int32_t columns = 1;
  std::int32_t rows = 1;
};

// What the inventory reaches. Any may be missing; what it serves is then
// left out (no layout is stored, no image asked for, every item is 1×1).
struct InventoryServices {
  const world::ItemValues* items = nullptr;
  core::WinRegister* layout = nullptr;
  graphics::InventoryImages* images = nullptr;
  // The status tab's gold display.
  std::function<void(std::int32_t)> showGold;
  // The ids of the items the character wears (the paperdoll's slots; 0 for
  // an empty slot).
  std::function<std::vector<std::int32_t>()> equippedItems;
};

// The items the character carries on the inventory tab's grid of 17
// columns and 4 rows, each placed by its footprint; the player's arrangement
// kept per character in the layout store (section 1, "item" + cell number
// holds the id of the item whose top-left cell it is); and the questions the
// other windows ask (held, how many, would one more fit, would a trade fit).
// Gold (item 1) is always in the list once the game is entered.
class InventoryController final : public ui::InventoryTab {
 public:
  static constexpr std::int32_t kColumns = 17;
  static constexpr std::int32_t kRows = 4;
  static constexpr std::int32_t kCells = kColumns * kRows;
  static constexpr std::int32_t kGoldId = 1;
  static constexpr std::int32_t kKeyType = 9;
  static constexpr std::size_t kLayoutQueueSize = 18;

  explicit InventoryController(InventoryServices services) : services_(std::move(services)) {}

  // Codes 0 to 3: one column and code + 1 rows; 4 to 7: two columns and
  // code - 3 rows. A code outside 0 to 7 (an unknown item) takes one cell.
  static Footprint FootprintOf(std::int32_t sizeCode);
  Footprint FootprintOfItem(std::int32_t id) const;

  // Entering and leaving the game.
  void Clear() override;
  void ClearReceivedItems() { receivedItems_.clear(); }
  void AddReceivedItem(std::int32_t id, std::int32_t amount);
  // Places the received items by the stored layout, the rest at the first
  // free spots.
  void LayoutReceivedItems();
  void PlaceRemainingItems();

  // The server's changes. True when the item is held afterwards.
  bool AddOrSet(std::int32_t id, std::int32_t amount, bool set);
  bool AddAmount(std::int32_t id, std::int32_t amount) { return AddOrSet(id, amount, false); }
  bool RemoveAmount(std::int32_t id, std::int32_t amount);
  void SetAmount(std::int32_t id, std::int32_t amount);

  std::int32_t GetAmount(std::int32_t id) const;
  bool Contains(std::int32_t id) const;
  // An item of the key type whose value is the key number.
  bool HasKey(std::int32_t keyNumber) const;
  bool HasRoomFor(std::int32_t id) const;
  // What the items carried and worn weigh, held within 32 bits.
  std::int32_t TotalWeight() const;
  // Trials on a copy of the list: neither the list nor the stored layout
  // nor the redraw flags change.
  bool CanFit(std::int32_t id);
  bool CanAcceptTrade(const std::vector<InventoryItem>& ownOffer,
                      const std::vector<InventoryItem>& partnerOffer);
  void RestoreSavedList();

  // The player's moves, written to the stored layout in one go: even
  // entries are cells an item was lifted from (written 0), odd ones the
  // cells it was put down on (written its id). More than the queue holds
  // rewrites all 68 cells instead.
  void QueueCell(std::int32_t id, std::int32_t col, std::int32_t row);
  void FlushQueue();

  bool TakeRedraw() { return Take(contentRedraw_); }
  bool TakeButtonsRedraw() { return Take(buttonsRedraw_); }
  bool TakeDragRedraw() { return Take(dragRedraw_); }
  void Invalidate() override { buttonsRedraw_ = true; }
  void MarkChanged() override { contentRedraw_ = true; }

  const std::vector<InventoryItem>& Items() const { return items_; }
  const std::vector<InventoryItem>& ReceivedItems() const { return receivedItems_; }
  bool ListReady() const { return listReady_; }

 private:
  // A list the operations work on, and whether they write the stored layout
  // and the redraw flags (not in a trial).
  struct Target {
    std::vector<InventoryItem>& list;
    bool record;
  };
  bool AddOrSetIn(Target target, std::int32_t id, std::int32_t amount, bool set);
  bool RemoveAmountIn(Target target, std::int32_t id, std::int32_t amount);
  // The first position (row by row, left to right) where the footprint
  // overlaps no item of the list.
  bool FindFreeSpot(const std::vector<InventoryItem>& list, Footprint size, std::int32_t& col,
                    std::int32_t& row) const;
  void StoreCell(std::int32_t col, std::int32_t row, std::int32_t id);
  void RequestImage(std::int32_t id);
  static bool Take(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
  }

  InventoryServices services_;
  std::vector<InventoryItem> items_;
  std::vector<InventoryItem> savedItems_;
  std::vector<InventoryItem> trialItems_;
  std::vector<InventoryItem> receivedItems_;
  // (id, col, row) read back from the stored layout.
  std::vector<InventoryItem> layoutCells_;
  std::vector<InventoryItem> layoutQueue_;
  bool queueOverflow_ = false;
  bool listReady_ = true;
  bool buttonsRedraw_ = false;
  bool contentRedraw_ = false;
  bool dragRedraw_ = false;
};

}  // namespace windows
