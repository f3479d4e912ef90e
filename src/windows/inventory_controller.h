#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "ui/panel_tabs.h"
#include "ui/tooltip.h"

namespace core {
class SfxControllerService;
class WinRegister;
}  // namespace core
namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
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
  core::ServicePtr<const world::ItemValues> items{"windows::InventoryServices::items"};
  core::ServicePtr<core::WinRegister> layout{"windows::InventoryServices::layout"};
  core::ServicePtr<graphics::InventoryImages> images{"windows::InventoryServices::images"};
  // The status tab's gold display.
  core::Hook<void(std::int32_t)> showGold{"windows::InventoryServices::showGold"};
  // The ids of the items the character wears (the paperdoll's slots; 0 for
  // an empty slot).
  core::Hook<std::vector<std::int32_t>()> equippedItems{
      "windows::InventoryServices::equippedItems"};
  // What the tab's item tooltip is built from.
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::InventoryServices::tooltipSources"};
};

// The rules of using an item (ItemUse), reached by a double click, a right
// press and the hotkey bar.
class ItemUser {
 public:
  virtual ~ItemUser() = default;
  // kind is the status kind of its messages: 2 from the tab, 9 from the
  // hotkey bar.
  virtual void UseItem(std::int32_t id, std::int32_t kind) = 0;
};

// What the tab's press, hover and release reach. Any may be missing; what it
// serves is then left out.
struct InventoryInputServices {
  core::ServicePtr<core::SfxControllerService> sfx{"windows::InventoryInputServices::sfx"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::InventoryInputServices::requests"};
  // The message box and the amount box.
  core::ServicePtr<ui::GamePopups> popups{"windows::InventoryInputServices::popups"};
  core::ServicePtr<ItemUser> user{"windows::InventoryInputServices::user"};
  core::Hook<void(std::int32_t kind, const std::string& text)> setStatus{
      "windows::InventoryInputServices::setStatus"};
  core::Hook<std::string(std::int32_t)> text{"windows::InventoryInputServices::text"};
  core::Hook<std::string(std::int32_t, bool)> pairedText{
      "windows::InventoryInputServices::pairedText"};
  // The carried-weight text of the status values.
  core::Hook<std::string()> weightText{"windows::InventoryInputServices::weightText"};
  // The main window's drag-image flag and viewport-redraw flag.
  core::Hook<void(bool)> setDragImage{"windows::InventoryInputServices::setDragImage"};
  core::Hook<void()> raiseViewportRedraw{"windows::InventoryInputServices::raiseViewportRedraw"};
  // The loaded map is the one the own record forbids drops on.
  core::Hook<bool()> onRestrictedMap{"windows::InventoryInputServices::onRestrictedMap"};
  // The locker window: open, and storing one item of an id (it refuses what
  // it cannot take).
  core::Hook<bool()> lockerOpen{"windows::InventoryInputServices::lockerOpen"};
  core::Hook<void(std::int32_t id)> storeInLocker{"windows::InventoryInputServices::storeInLocker"};
  // An item taken off the paperdoll goes back onto its slot.
  core::Hook<void(std::int32_t id, std::int32_t graphic)> putBackOnPaperdoll{
      "windows::InventoryInputServices::putBackOnPaperdoll"};
  // A move in the grid stands (the trade window then checks its agreement).
  core::Hook<void()> moved{"windows::InventoryInputServices::moved"};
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
  // The grid on the logical screen: cell (c, r) has its top-left at
  // 114 + 26c, 339 + 26r; the points 110..113 and 334..338 still count.
  static constexpr platform::Point kGridAt{114, 339};
  static constexpr std::int32_t kPitch = 26;
  static constexpr platform::Rect kDropButton{561, 395, 584, 418};
  static constexpr platform::Rect kJunkButton{561, 423, 584, 446};
  // A pickup pressed again on its cell within this many ticks is a use.
  static constexpr std::int32_t kDoubleClickTicks = 3;
  static constexpr std::int32_t kSpecialUndroppable = 4;
  static constexpr std::int32_t kSpecialCursed = 5;
  // The popups the drop and junk buttons open: the amount boxes of a stack
  // to drop or destroy, and the question before one item is destroyed.
  static constexpr std::int32_t kAmountDrop = 1;
  static constexpr std::int32_t kAmountJunk = 2;
  static constexpr std::int32_t kMessageJunk = 26;
  // The item tooltip hangs from this anchor, moved by the hovered cell; it
  // turns left of the item before the buttons and rises above the panel's
  // bottom.
  static constexpr platform::Point kTooltipAnchor{145, 342};
  static constexpr std::int32_t kTooltipRightLimit = 549;
  static constexpr std::int32_t kTooltipRightGap = 36;
  static constexpr std::int32_t kTooltipBottomLimit = 446;
  static constexpr std::int32_t kTooltipBottomGap = 10;

  explicit InventoryController(InventoryServices services);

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
  // A drag let go on the locker ended with its lift still queued; once the
  // locker's answer has changed the list, the queued cells are written as
  // the list now has them: a cell the item left reads 0, a cell still
  // holding part of a stack keeps its id. The drag position starts afresh.
  // A drag begun since owns the queue and is left alone.
  void FinishPendingDrop();

  void Connect(InventoryInputServices input) { input_ = std::move(input); }
  // The windows made after the tab's input hear of the moves that stand.
  void ConnectMoved(std::function<void()> moved) { input_.moved = std::move(moved); }
  // The locker window, built after the inventory's other services.
  void ConnectLocker(std::function<bool()> open, std::function<void(std::int32_t)> store) {
    input_.lockerOpen = std::move(open);
    input_.storeInLocker = std::move(store);
  }

  // The tab's input: every 120 ms, the pointer over the tab, a press while
  // the tab is shown, and every release.
  void Tick();
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseUp() override;
  // The held item goes back where it was.
  void CancelDrag();
  // The hovered item's tooltip, which the tab's drawing shows while the
  // pointer rests on an item; the wheel scrolls a long one.
  const ui::Tooltip& GetTooltip() const { return tooltip_; }
  bool ScrollTooltip(bool up) { return up ? tooltip_.ScrollUp() : tooltip_.ScrollDown(); }
  // Forgets the hovered cell and hovers again where the pointer was.
  void RefreshHover();
  void UseItem(std::int32_t id, std::int32_t kind) {
    if (input_.user) input_.user->UseItem(id, kind);
  }
  // The item's use sound by its type.
  void PlayUseSound(std::int32_t id);
  static std::int32_t UseSoundOf(std::int32_t type);
  // The information line keeps quiet for two ticks.
  void StartPause() { infoPause_ = 2; }
  // Cell of a point on the grid; false off the grid.
  static bool CellAt(std::int32_t x, std::int32_t y, std::int32_t& col, std::int32_t& row);
  // Where the held item would go with the pointer at x, y: its top-left cell.
  static platform::Point DropTarget(std::int32_t x, std::int32_t y, std::int32_t sizeCode);
  // The first entry (shown or not) whose footprint covers the cell; 0 for none.
  std::int32_t FindItemAt(std::int32_t col, std::int32_t row) const;
  // An item is lifted off the paperdoll into the held state (slot graphic
  // remembered for putting it back).
  void HoldFromPaperdoll(std::int32_t id, std::int32_t graphic, std::int32_t subSlot,
                         std::int32_t x, std::int32_t y);
  // The server answered the take-off of the held paperdoll item.
  void EndPaperdollDrag() { fromPaperdoll_ = 0; }

  // The held item and the hover, as the drawing and the drops read them.
  struct Held {
    bool holding = false;
    bool dragActive = false;
    bool fromPaperdoll = false;
    std::int32_t id = 0;
    std::int32_t sizeCode = 0;
    std::int32_t graphic = -1;
    std::int32_t subSlot = 0;
    platform::Point at;
  };
  Held GetHeld() const;
  struct Hover {
    bool shown = false;
    bool blocked = false;
    std::int32_t sizeCode = 0;
    std::int32_t left = -1;
    std::int32_t top = -1;
  };
  Hover GetHover() const {
    return {hoverShown_ != 0, dropBlocked_ != 0, hoverSize_, hoverLeft_, hoverTop_};
  }
  bool DropHover() const { return dropHover_ != 0; }
  bool JunkHover() const { return junkHover_ != 0; }
  void SetListReady(bool ready) { listReady_ = ready; }
  // The amount box closed: the grid takes clicks again, forgets its hovered
  // cell (the next hover shows it afresh) and is drawn again.
  void AmountBoxClosed() {
    listReady_ = true;
    hoverLeft_ = hoverTop_ = -1;
    MarkChanged();
    Invalidate();
  }
  std::int32_t UseItemId() const { return useItemId_; }
  // The item the junk button's question names. The grid still takes presses
  // while the question is open, so the held item may have changed by the
  // time it is confirmed.
  std::int32_t JunkItemId() const { return junkItemId_; }
  void SetUseItemId(std::int32_t id) { useItemId_ = id; }
  // Equipping over an equipped weapon or shield: whether the server showed
  // it can swap, and whether it was tried once.
  bool HotswapSupported() const { return hotswapSupported_ != 0; }
  void SetHotswapSupported() { hotswapSupported_ = 1; }
  bool HotswapTried() const { return hotswapTried_ != 0; }
  void SetHotswapTried() { hotswapTried_ = 1; }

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
  // The id of the first item whose top-left cell this is; 0 for none.
  std::int32_t IdAtTopLeft(std::int32_t col, std::int32_t row) const;
  void RequestImage(std::int32_t id);
  std::int32_t GraphicOf(std::int32_t id) const;
  std::int32_t SizeOf(std::int32_t id) const;
  std::int32_t SpecialOf(std::int32_t id) const;
  std::string NameOf(std::int32_t id) const;
  void Sound(std::int32_t effect) const;
  void Status(std::int32_t kind, const std::string& text) const;
  std::string Text(std::int32_t n) const;
  std::string Paired(std::int32_t n, bool second) const;
  void Message(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
               const std::string& text) const;
  void SetDragImage(bool on) const;
  void RedrawBoth() { contentRedraw_ = dragRedraw_ = true; }
  void ButtonHover(std::int32_t x, std::int32_t y);
  void GridHover(std::int32_t x, std::int32_t y);
  void HoverItem(const InventoryItem& item);
  void ClearHover();
  // The entries other than the held one, shown, that overlap a footprint.
  std::int32_t CountOverlapping(std::int32_t col, std::int32_t row, Footprint size) const;
  void PressFromPaperdoll(std::int32_t x, std::int32_t y, bool otherButton);
  void PressDropButton();
  void PressJunkButton();
  void PickUp(std::int32_t col, std::int32_t row, std::int32_t x, std::int32_t y);
  void PutDown(std::int32_t x, std::int32_t y);
  static bool Take(bool& flag) {
    const bool was = flag;
    flag = false;
    return was;
  }

  InventoryServices services_;
  InventoryInputServices input_;
  ui::Tooltip tooltip_;
  // The held item.
  std::uint8_t holding_ = 0;
  std::uint8_t dragActive_ = 0;
  std::int32_t pressTicks_ = 0;
  std::int32_t clickTicks_ = 10;
  std::int32_t lastClickCol_ = -1;
  std::int32_t lastClickRow_ = -1;
  std::int32_t heldId_ = 0;
  std::int32_t heldSize_ = 0;
  std::int32_t heldGraphic_ = -1;
  std::int32_t dragX_ = 0;
  std::int32_t dragY_ = 0;
  std::uint8_t fromPaperdoll_ = 0;
  std::int32_t paperdollGraphic_ = 0;
  std::int32_t paperdollSubSlot_ = 0;
  // The hover.
  std::uint8_t hoverShown_ = 0;
  std::uint8_t dropBlocked_ = 0;
  std::int32_t hoverId_ = -1;
  std::int32_t hoverSize_ = 0;
  std::int32_t hoverLeft_ = -1;
  std::int32_t hoverTop_ = -1;
  std::int32_t hoverRight_ = -1;
  std::int32_t hoverBottom_ = -1;
  std::int32_t lastHoverX_ = 0;
  std::int32_t lastHoverY_ = 0;
  std::int32_t lastMoveX_ = 0;
  std::int32_t lastMoveY_ = 0;
  std::uint8_t dropHover_ = 0;
  std::uint8_t junkHover_ = 0;
  std::int32_t infoPause_ = -1;
  std::int32_t useItemId_ = 0;
  std::int32_t junkItemId_ = 0;
  std::uint8_t hotswapSupported_ = 0;
  std::uint8_t hotswapTried_ = 0;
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
