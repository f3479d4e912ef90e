#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/tooltip.h"
#include "windows/scroll_bar.h"
#include "windows/stored_item.h"
#include "windows/take_check.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace protocol {
class PacketOperator;
}

namespace windows {

class SharedGraphics;

// What the locker window reaches. Any may be missing; what it serves is then
// left out.
struct LockerServices {
  // The items, the inventory, the own weights, the popups, the status line
  // and the language texts, for the take's checks, the hover line and the
  // drop.
  TakeCheck::Services take;
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::LockerServices::tooltipSources"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::LockerServices::requests"};
  // The shop's surfaces, shared with the other service windows.
  core::ServicePtr<SharedGraphics> graphics{"windows::LockerServices::graphics"};
  // Clears the open bytes of the windows that the locker's opening excludes.
  core::Hook<void()> excludeOthers{"windows::LockerServices::excludeOthers"};
  // A paired text's first line (false) or second line (true).
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::LockerServices::pairedText"};
  // A refused drop's notice turns typing off.
  core::Hook<void()> disableTyping{"windows::LockerServices::disableTyping"};
  // A drop that sent its request or opened the amount box sets the
  // inventory's list ready.
  core::Hook<void()> markListReady{"windows::LockerServices::markListReady"};
  core::Hook<void()> raiseViewportRedraw{"windows::LockerServices::raiseViewportRedraw"};
};

// The player's own storage locker on a map cell: a grid of 4 cells a row, 5
// rows shown, with a scroll bar. The other button takes one piece of a
// cell's item; an item dropped from the inventory is stored. A put-in lights
// the amounts it changed for three ticks. It never draws: the locker's
// drawing reads the fields below.
class LockerController final : public WindowController {
 public:
  static constexpr platform::Point kHome{49, 13};
  static constexpr std::int32_t kWidth = 284;
  static constexpr std::int32_t kHeight = 290;
  // The window stops at x 346 and y 19.
  static constexpr std::int32_t kRightLimit = 345;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kColumns = 4;
  static constexpr std::int32_t kRows = 5;
  static constexpr std::int32_t kCellWidth = 57;
  static constexpr std::int32_t kRowHeight = 37;
  static constexpr std::int32_t kFirstCellLeft = 17;
  static constexpr std::int32_t kFirstRowTop = 50;
  // Relative to the corner: the cells (ends excluded), the drop area (all
  // edges outside) and the close button (both ends inside).
  static constexpr platform::Rect kItemZone{15, 43, 250, 243};
  static constexpr platform::Rect kDropZone{17, 17, 252, 217};
  static constexpr platform::Rect kClose{92, 253, 182, 279};
  // A changed amount stays lit for three ticks.
  static constexpr std::int32_t kHighlightTicks = 3;
  // A dropped single piece is stored only while fewer than 200 are.
  static constexpr std::int32_t kSingleDropLimit = 200;
  // The most a locker may hold of one item: 4000 below the largest 3-byte
  // amount.
  static constexpr std::int64_t kMostStored = 16190276;
  static constexpr std::int32_t kStoreAmountPurpose = 10;
  static constexpr std::int32_t kHoverKind = 10;
  // Paired texts.
  enum Paired : std::int32_t { kTooManyPair = 58, kGoldPair = 60 };

  explicit LockerController(LockerServices services = {});

  // The opening message: the other service windows that share the surfaces
  // are cleared, the list emptied and scrolled to the top.
  void Open(const std::string& title, std::int32_t lockerX, std::int32_t lockerY);
  // Empties the list and scrolls to the top.
  void Reset();
  void ClearItems();
  void AddItem(std::int32_t item, std::int32_t amount);
  void UnmarkAll();
  // Updates the first stored item of that id and marks it kept, lighting a
  // changed amount; an item not stored is added.
  void SetItem(std::int32_t item, std::int32_t amount);
  // Removes every item that no SetItem marked since UnmarkAll.
  void DropUnmarked();
  // Brings the item's row into view; nothing for an item not stored.
  void ScrollToItem(std::int32_t item);
  // Brings the first row back into range for the rows held and places the
  // thumb; a list that shrank never leaves items hidden.
  void UpdateThumb();
  // The stored amount of the item; 0 when not stored.
  std::int32_t GetAmount(std::int32_t item) const;

  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  // Another window's opening, leaving the game: hidden without Close.
  void Hide() { frame_.open = 0; }
  void Tick() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override;
  void ScrollUp() override;
  void ScrollDown() override;
  bool ScrollTooltip(bool up) override { return up ? tooltip_.ScrollUp() : tooltip_.ScrollDown(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kClose; }
  std::optional<platform::Rect> DropArea() const override { return kDropZone; }
  void DropItem(std::int32_t item, platform::Point at) override;
  // Drawn by the locker's own drawing.
  void DrawWindow() override {}

  // One piece of the item, from a drop or the inventory's other button:
  // refused with a notice once 200 or more are stored. True when sent.
  bool StoreOne(std::int32_t item);
  // The amount box's number: that many pieces are stored, unless the
  // locker would then hold more of the item than it may.
  void StoreAmount(std::int32_t item, std::int32_t amount);

  // What the drawing, the drops and the messages read.
  const std::vector<StoredItem>& Items() const { return items_; }
  const std::string& Title() const { return title_; }
  std::int32_t LockerX() const { return lockerX_; }
  std::int32_t LockerY() const { return lockerY_; }
  std::int32_t GetScrollTop() const { return scroll_.firstLine; }
  std::int32_t GetThumbOffset() const { return scroll_.thumbPos; }
  std::int32_t HoverCell() const { return hoverCell_; }
  std::int32_t HoverColumn() const { return hoverColumn_; }
  std::int32_t HoverRow() const { return hoverRow_; }
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }
  bool CloseHover() const { return frame_.closeHover != 0; }
  const ui::Tooltip& GetTooltip() const { return tooltip_; }

 private:
  struct Cell {
    std::int32_t column;
    std::int32_t row;
    std::int32_t index;
  };
  std::int32_t RowCount() const {
    return (static_cast<std::int32_t>(items_.size()) + kColumns - 1) / kColumns;
  }
  bool InItems(std::int32_t x, std::int32_t y) const;
  // The cell under the pointer, its column kept in 0..3 and its row in 0..4.
  Cell CellAt(std::int32_t x, std::int32_t y) const;
  void Take(std::int32_t index);
  void Hover(std::int32_t x, std::int32_t y);
  void Unhover();
  // "name, w weight, [w×n total, ]carried/maximum"
  std::string Describe(const StoredItem& item) const;
  void Notice(std::int32_t paired);
  void SendStore(std::int32_t item, std::int32_t amount);
  void RebuildIndex();
  // After a scroll: the tooltip hides and the view is drawn again.
  void Scrolled();
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }

  LockerServices s_;
  TakeCheck take_;
  WindowFrame frame_{kHome.x, kHome.y};
  ScrollBar scroll_{kRows};
  ui::Tooltip tooltip_;
  std::vector<StoredItem> items_;
  // Where each item id first stands in the list: a long put-in message
  // finds its items without searching.
  std::unordered_map<std::int32_t, std::size_t> index_;
  std::string title_;
  std::int32_t hoverCell_ = -1;
  std::int32_t hoverColumn_ = 0;
  std::int32_t hoverRow_ = 0;
  std::int32_t lockerX_ = -1;
  std::int32_t lockerY_ = -1;
  std::uint8_t highlighting_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
};

}  // namespace windows
