#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "platform/geometry.h"
#include "ui/tooltip.h"
#include "windows/window_controller.h"
#include "windows/window_frame.h"

namespace core {
class SfxControllerService;
}
namespace protocol {
class PacketOperator;
}
namespace ui {
class GamePopups;
}
namespace world {
class ClassValues;
class ItemValues;
}  // namespace world

namespace windows {

class InventoryController;

// One of the fifteen slots: the item type it takes (and the sub-slot of the
// three two-slot types), its click zone relative to the window's corner
// (both ends inside), the language text that names it, the tooltip's anchor
// and where its item is drawn. Slots 1, 3, 4 and 5 add the footprint's
// centring offset to the image's place (slot 1 only vertically).
struct PaperdollSlot {
  std::int32_t slot;
  std::int32_t type;
  std::int32_t subSlot;
  platform::Rect zone;
  std::int32_t nameText;
  platform::Point anchor;
  platform::Point image;
  bool centreX;
  bool centreY;
};

inline constexpr std::array<PaperdollSlot, 15> kPaperdollSlots = {{
    {1, 13, 0, {86, 19, 141, 72}, 65, {141, 44}, {91, -2}, false, true},
    {2, 18, 0, {151, 50, 206, 72}, 66, {206, 50}, {156, 50}, false, false},
    {3, 12, 0, {86, 81, 141, 178}, 67, {141, 131}, {86, 80}, true, true},
    {4, 10, 0, {21, 81, 76, 178}, 68, {76, 131}, {21, 80}, true, true},
    {5, 11, 0, {151, 81, 206, 178}, 69, {206, 131}, {151, 80}, true, true},
    {6, 17, 0, {86, 187, 141, 209}, 70, {141, 187}, {91, 187}, false, false},
    {7, 15, 0, {21, 187, 76, 240}, 74, {76, 212}, {26, 187}, false, false},
    {8, 14, 0, {86, 218, 141, 271}, 75, {141, 243}, {91, 218}, false, false},
    {9, 19, 0, {151, 187, 173, 209}, 71, {173, 187}, {151, 187}, false, false},
    {10, 19, 1, {184, 187, 206, 209}, 71, {206, 187}, {184, 187}, false, false},
    {11, 20, 0, {151, 218, 173, 240}, 72, {173, 218}, {151, 218}, false, false},
    {12, 20, 1, {184, 218, 206, 240}, 72, {206, 218}, {184, 218}, false, false},
    {13, 21, 0, {151, 249, 173, 271}, 73, {173, 249}, {151, 249}, false, false},
    {14, 21, 1, {184, 249, 206, 271}, 73, {206, 249}, {184, 249}, false, false},
    {15, 16, 0, {54, 249, 76, 271}, 76, {76, 249}, {54, 249}, false, false},
}};

// The order in which presses and the pointer test the zones, and the order
// in which the items are drawn.
inline constexpr std::array<std::int32_t, 15> kPaperdollHitOrder = {1,  2, 4,  3,  5,  7,  6, 9,
                                                                    10, 8, 11, 12, 13, 14, 15};
inline constexpr std::array<std::int32_t, 15> kPaperdollDrawOrder = {4, 3,  5,  1,  2,  7,  8, 6,
                                                                     9, 10, 11, 12, 13, 14, 15};

// What the paperdoll reaches. Any may be missing; what it serves is then
// left out.
struct PaperdollServices {
  core::ServicePtr<const world::ItemValues> items{"windows::PaperdollServices::items"};
  core::ServicePtr<const world::ClassValues> classes{"windows::PaperdollServices::classes"};
  core::ServicePtr<InventoryController> inventory{"windows::PaperdollServices::inventory"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::PaperdollServices::sfx"};
  core::ServicePtr<protocol::PacketOperator> requests{"windows::PaperdollServices::requests"};
  core::ServicePtr<ui::GamePopups> popups{"windows::PaperdollServices::popups"};
  // The bottom panel shows the inventory tab.
  core::Hook<bool()> inventoryTabShown{"windows::PaperdollServices::inventoryTabShown"};
  // The own class id and gender.
  core::Hook<std::int32_t()> ownClass{"windows::PaperdollServices::ownClass"};
  core::Hook<std::int32_t()> ownGender{"windows::PaperdollServices::ownGender"};
  core::Hook<void(std::int32_t kind, const std::string& text)> setStatus{
      "windows::PaperdollServices::setStatus"};
  core::Hook<void()> holdStatusLine{"windows::PaperdollServices::holdStatusLine"};
  core::Hook<std::string(std::int32_t)> text{"windows::PaperdollServices::text"};
  core::Hook<std::string(std::int32_t, bool)> pairedText{"windows::PaperdollServices::pairedText"};
  core::Hook<void()> clearEditFocus{"windows::PaperdollServices::clearEditFocus"};
  core::Hook<std::string()> weightText{"windows::PaperdollServices::weightText"};
  core::Hook<void()> raiseViewportRedraw{"windows::PaperdollServices::raiseViewportRedraw"};
  // The main window's drag-image flag.
  core::Hook<void(bool)> setDragImage{"windows::PaperdollServices::setDragImage"};
  // What the slots' item tooltip is built from.
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::PaperdollServices::tooltipSources"};
};

// The paperdoll window: a character's fifteen equipment slots and seven
// texts, opened for any character the server describes. For the own
// character it equips (an inventory item dropped on a slot), takes off (a
// slot's item lifted into the inventory, or the other button) and shows
// each slot's item. It also keeps the own character's equipment, which the
// inventory and the messages use whether or not the window is open.
class PaperdollController final : public WindowController {
 public:
  static constexpr platform::Point kDefaultCorner{120, 16};
  static constexpr platform::Rect kCloseZone{277, 254, 367, 281};
  static constexpr std::int32_t kWidth = 360;
  static constexpr std::int32_t kHeight = 280;
  static constexpr std::int32_t kRightLimit = 222;
  static constexpr std::int32_t kBottomLimit = 18;
  static constexpr std::int32_t kSpecialCursed = 5;
  // The slots' item tooltip: placed at the slot's anchor, centred on it,
  // turned left before the screen's edge; cursed items in their own colour.
  static constexpr std::int32_t kTooltipRightLimit = 630;
  static constexpr std::int32_t kTooltipRightGap = 63;
  static constexpr std::int32_t kTooltipCentred = 2;
  // Texts in the order they are stored: first, second, third, fourth, the
  // class name, fifth, sixth.
  static constexpr std::size_t kTextCount = 7;
  struct View {
    std::int32_t page = 0;
    std::array<std::string, kTextCount> texts;
    std::int32_t iconKind = 0;
    std::int32_t furtherNumber = 0;
    bool own = false;
  };
  struct SlotState {
    std::int32_t id = 0;
    // The item's graphic - 1: above 0 the slot shows it; -1 after opening,
    // -2 for an emptied slot, 0 while its item is held.
    std::int32_t graphic = -1;
    std::int32_t size = 0;
  };

  explicit PaperdollController(PaperdollServices services);

  // The slot of an item type and sub-slot (1 to 15), or none.
  static std::optional<std::int32_t> SlotOf(std::int32_t type, std::int32_t subSlot);
  static const PaperdollSlot& SlotInfo(std::int32_t slot) {
    return kPaperdollSlots[static_cast<std::size_t>(slot - 1)];
  }

  void Open(View view);
  // Slot 1 to 15; id 0 empties it.
  void SetSlot(std::int32_t slot, std::int32_t id);
  const SlotState& Slot(std::int32_t slot) const {
    return slots_[static_cast<std::size_t>(slot - 1)];
  }
  void SetOwnEquipment(std::int32_t slot, std::int32_t id);
  // The own item in a slot; 0 for an empty slot, -1 before the game said.
  std::int32_t OwnEquipment(std::int32_t slot) const;
  // Every slot's own item, as the carried weight counts them.
  std::vector<std::int32_t> OwnEquipmentIds() const { return {own_.begin(), own_.end()}; }
  // Leaving the game: the window hidden without Close and back at its
  // corner, and the own equipment unknown until the next game says it.
  void Hide() { frame_.open = 0; }
  void ResetPosition() { frame_.x = kDefaultCorner.x, frame_.y = kDefaultCorner.y; }
  void ClearOwnEquipment() { own_.fill(-1); }
  bool IsOwnView() const { return view_.own; }
  const View& GetView() const { return view_; }
  std::int32_t HoveredSlot() const { return hoveredSlot_; }
  // Empties every slot whose item is cursed; true when one of the five
  // slots drawn on the character (4, 5, 3, 1, 8) was among them.
  bool ClearSpecialSlots();
  // An item held from a slot goes back there: the slot of its type (for the
  // pairs the second when it is the empty one) gets the graphic again.
  void PutBack(std::int32_t id, std::int32_t graphic);

  // WindowController.
  bool IsOpen() const override { return frame_.open != 0; }
  void Close() override;
  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseMove(std::int32_t x, std::int32_t y) override;
  void MouseUp() override { frame_.Release(); }
  platform::Point Corner() const override { return {frame_.x, frame_.y}; }
  std::optional<platform::Rect> CloseZone() const override { return kCloseZone; }
  std::optional<platform::Rect> DropArea() const override {
    return platform::Rect{-1, -1, kWidth + 1, kHeight + 1};
  }
  void DropItem(std::int32_t item, platform::Point at) override;
  bool ScrollTooltip(bool up) override { return up ? tooltip_.ScrollUp() : tooltip_.ScrollDown(); }
  const ui::Tooltip& GetTooltip() const { return tooltip_; }
  void DrawWindow() override;
  void DrawButtons() override;
  void DrawTexts() override;
  // The drawing, attached once the game's pictures are there.
  struct Drawing {
    core::Hook<void(const PaperdollController&)> window{
        "windows::PaperdollController::Drawing::window"};
    core::Hook<void(const PaperdollController&)> buttons{
        "windows::PaperdollController::Drawing::buttons"};
    core::Hook<void(const PaperdollController&)> texts{
        "windows::PaperdollController::Drawing::texts"};
    core::Hook<void()> tooltipFrame{"windows::PaperdollController::Drawing::tooltipFrame"};
    core::Hook<void()> tooltipText{"windows::PaperdollController::Drawing::tooltipText"};
  };
  void SetDrawing(Drawing drawing) { drawing_ = std::move(drawing); }
  void DrawTooltipFrame() override {
    if (drawing_.tooltipFrame) drawing_.tooltipFrame();
  }
  void DrawTooltipText() override {
    if (drawing_.tooltipText) drawing_.tooltipText();
  }
  const WindowFrame& Frame() const { return frame_; }

 private:
  // The slot whose zone holds the point, in the hit order; none.
  std::optional<std::int32_t> SlotAt(std::int32_t x, std::int32_t y) const;
  void Lift(std::int32_t slot, std::int32_t x, std::int32_t y);
  void ShowSlotInfo(std::int32_t slot);
  bool Equip(std::int32_t id, std::int32_t slot);
  void Sound(std::int32_t effect) const;
  void Status(std::int32_t kind, const std::string& text) const;
  std::string Text(std::int32_t n) const { return s_.text ? s_.text(n) : std::string(); }
  void CursedMessage() const;
  void Redraw() const {
    if (s_.raiseViewportRedraw) s_.raiseViewportRedraw();
  }
  bool HeldFromPaperdoll() const;

  PaperdollServices s_;
  ui::Tooltip tooltip_;
  Drawing drawing_;
  WindowFrame frame_{kDefaultCorner.x, kDefaultCorner.y};
  View view_;
  std::array<SlotState, 15> slots_{};
  std::array<std::int32_t, 15> own_ = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::int32_t hoveredSlot_ = -1;
};

}  // namespace windows
