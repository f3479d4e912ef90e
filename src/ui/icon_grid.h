#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"

namespace core {
class WinRegister;
}
namespace protocol {
class PacketOperator;
}

namespace ui {

// One cell entry of an icon grid (the spell book's and the skills tab's);
// also an entry of the received list and of the stored layout.
struct SpellItem {
  std::int32_t column = 0;
  // The absolute row of the grid, 0 to 3.
  std::int32_t row = 0;
  std::int32_t spellId = 0;
  std::int32_t level = 0;
  // 0 while the entry is being dragged.
  std::uint8_t visible = 1;
  // In the received list: the entry has a cell.
  std::uint8_t placed = 0;
};

// How a grid's training buttons ask and train; any may be missing.
struct IconGridTraining {
  // The purpose of the training question.
  std::int32_t purpose = 0;
  core::Hook<void(std::int32_t buttons, std::int32_t purpose, const std::string& caption,
                  const std::string& text)>
      showMessage{"ui::IconGridTraining::showMessage"};
  // Typing off while the message box asks.
  core::Hook<void()> disableTyping{"ui::IconGridTraining::disableTyping"};
  core::ServicePtr<protocol::PacketOperator> requests{"ui::IconGridTraining::requests"};
};

// The grid the spell book and the skills tab share: 8 columns and 4 rows of
// icons, two rows shown at a time, with its scroll bar (arrows held to
// repeat, a thumb to drag), the entry carried at the pointer and its drop,
// the hovered cell, the training buttons, and the writing of its layout
// into a section of the layout store. The tabs decide what a press on a
// filled cell means; the grid keeps the state they share.
class IconGrid {
 public:
  static constexpr std::int32_t kColumns = 8;
  static constexpr std::int32_t kRows = 4;
  static constexpr std::int32_t kShownRows = 2;
  static constexpr std::int32_t kCells = kColumns * kRows;
  static constexpr std::int32_t kCellWidth = 45;
  static constexpr std::int32_t kCellHeight = 52;
  static constexpr std::int32_t kGridLeft = 201;
  static constexpr std::int32_t kGridTop = 339;
  static constexpr std::int32_t kThumbTravel = 68;
  static constexpr std::int32_t kTrainingCoolDown = 200;
  // Four rows, two shown: three pages.
  static constexpr std::int32_t kLastPage = kRows - kShownRows;
  // The scroll bar's column and its extent.
  static constexpr std::int32_t kBarLeft = 569;
  static constexpr std::int32_t kBarRight = 585;
  static constexpr std::int32_t kBarTop = 332;
  static constexpr std::int32_t kBarBottom = 447;
  // The cells take presses up to here.
  static constexpr std::int32_t kCellsRight = 560;
  static constexpr std::int32_t kCellsBottom = 440;
  // A drop this soon after the pick is a double click.
  static constexpr std::int32_t kDoubleClickAge = 3;

  explicit IconGrid(IconGridTraining training) : training_(std::move(training)) {}

  static bool Between(std::int32_t v, std::int32_t low, std::int32_t high) {
    return v >= low && v <= high;
  }

  // The entries and the cells they stand in.
  std::vector<SpellItem>& Entries() { return entries_; }
  const std::vector<SpellItem>& Entries() const { return entries_; }
  SpellItem* EntryAt(std::int32_t column, std::int32_t row);
  const SpellItem* EntryAt(std::int32_t column, std::int32_t row) const;
  SpellItem* EntryOf(std::int32_t id);
  bool Has(std::int32_t id) const;
  bool Remove(std::int32_t id);
  bool SetLevel(std::int32_t id, std::int32_t level);
  // The first free cell, row by row; false when the grid is full.
  bool FreeCell(std::int32_t& column, std::int32_t& row) const;
  // The stored layout of the section: one entry per id, first cell first.
  static std::vector<SpellItem> ReadLayout(core::WinRegister& layout, std::int32_t section);
  // Writes the id in every cell (0 where empty); only the values that differ
  // unless every value is to be written.
  void WriteLayout(core::WinRegister& layout, std::int32_t section, bool everyValue) const;

  // The pressed cell of the shown rows, when the press is on one.
  bool PressedCell(std::int32_t x, std::int32_t y, std::int32_t& column, std::int32_t& row) const;
  // The hovered cell of the shown rows; the hover's cells begin a little
  // above the presses'.
  static bool HoveredCell(std::int32_t x, std::int32_t y, std::int32_t& column, std::int32_t& row);
  static bool OnBar(std::int32_t x, std::int32_t y) {
    return Between(x, kBarLeft, kBarRight) && Between(y, kBarTop, kBarBottom);
  }

  // Paging, the thumb and the arrows.
  std::int32_t Page() const { return page_; }
  std::int32_t PageThumb() const { return pageThumb_; }
  void PageUp();
  void PageDown();
  void PressBar(std::int32_t x, std::int32_t y);
  bool UpHover() const { return upHover_ != 0; }
  bool DownHover() const { return downHover_ != 0; }

  // The pointer moved: the carried icon, the thumb and the arrows' hover.
  void Move(std::int32_t x, std::int32_t y);
  // The button is held on a drag: its release drops at HoverPosition.
  bool DragHeld() const { return dragHeld_ && dragging_; }
  // The button was released: the drag becomes a carry, the arrows and the
  // thumb let go.
  void Release();
  platform::Point HoverPosition() const { return {hoverX_, hoverY_}; }

  // The hovered cell (-1 when none).
  bool HoverOn() const { return hoverOn_ != 0; }
  std::int32_t HoveredColumn() const { return hoveredColumn_; }
  std::int32_t HoveredRow() const { return hoveredRow_; }
  std::int32_t HoveredId() const { return hoveredId_; }
  void SetHover(std::int32_t column, std::int32_t row, std::int32_t id);
  // Hover is turned off; true when it was on.
  bool ClearHover();

  // Picks and drags.
  std::int32_t ClickAge() const { return clickAge_; }
  void StartClick() { clickAge_ = 0; }
  bool IsDragging() const { return dragging_ != 0; }
  std::int32_t DraggedId() const { return draggedId_; }
  std::int32_t DragIcon() const { return dragIcon_; }
  platform::Point DragPosition() const { return {dragX_, dragY_}; }
  void StartDrag(SpellItem& entry, std::int32_t icon, std::int32_t x, std::int32_t y);
  // Moves the carried entry to the cell, swapping with its occupant.
  void Drop(std::int32_t column, std::int32_t row);
  void EndDrag();

  // A press ends the drag when it is outside the cells, the bar and the
  // strip left of the cells that begins at keepLeft.
  bool PressEndsDrag(std::int32_t x, std::int32_t y, std::int32_t keepLeft) const;

  // The training buttons: a press on them with an entry selected and skill
  // points to spend asks, or trains again at once while the cool-down runs
  // (presses in its first steps are ignored).
  void PressTraining(std::int32_t x, std::int32_t y, std::int32_t selectedId, bool hasSkillPoints);
  // The training question was confirmed: the entry is trained and the
  // cool-down starts.
  void ConfirmTraining();
  std::int32_t TrainBlink() const { return trainBlink_; }

  // The 120 ms step; the training buttons blink while `blinks`.
  void Tick(bool blinks);

  void Reset();

  // Redraw flags.
  void MarkContent() { contentRedraw_ = 1; }
  void MarkContentAndDrag() { contentRedraw_ = dragRedraw_ = 1; }
  bool TakeRedraw() { return Take(contentRedraw_); }
  bool TakeButtonsRedraw() { return Take(buttonsRedraw_); }
  bool TakeDragRedraw() { return Take(dragRedraw_); }

 private:
  static bool Take(std::uint8_t& flag) {
    const bool was = flag != 0;
    flag = 0;
    return was;
  }
  void AfterPage();
  void DragThumb(std::int32_t y);

  IconGridTraining training_;
  std::vector<SpellItem> entries_;
  std::int32_t hoveredId_ = -1;
  std::int32_t hoveredColumn_ = -1;
  std::int32_t hoveredRow_ = -1;
  std::uint8_t hoverOn_ = 0;
  std::int32_t dragX_ = 0;
  std::int32_t dragY_ = 0;
  std::int32_t dragIcon_ = 0;
  std::int32_t draggedId_ = 0;
  std::uint8_t dragging_ = 0;
  std::uint8_t dragHeld_ = 0;
  std::int32_t hoverX_ = 0;
  std::int32_t hoverY_ = 0;
  std::int32_t dragSteps_ = 0;
  std::int32_t trainingCoolDown_ = 0;
  std::int32_t trainingId_ = 0;
  std::int32_t trainBlink_ = 0;
  std::int32_t clickAge_ = 0;
  std::uint8_t contentRedraw_ = 0;
  std::uint8_t dragRedraw_ = 0;
  std::uint8_t buttonsRedraw_ = 0;
  std::uint8_t draggingThumb_ = 0;
  std::int32_t thumbGrab_ = 0;
  std::int32_t page_ = 0;
  std::int32_t pageThumb_ = 0;
  std::uint8_t upHeld_ = 0;
  std::uint8_t downHeld_ = 0;
  std::uint8_t upHover_ = 0;
  std::uint8_t downHover_ = 0;
  std::int32_t repeatDelay_ = 0;
};

}  // namespace ui
