#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/hook.h"
#include "core/service_ptr.h"
#include "ui/tooltip.h"
#include "windows/window_controller.h"

namespace core {
class SfxControllerService;
class WinRegister;
}  // namespace core
namespace world {
class ItemValues;
class SkillValues;
}  // namespace world

namespace windows {

class SharedGraphics;

// One slot of the hotkey bar: an item or a spell; empty while its id is 0
// or less.
struct HotkeyItem {
  static constexpr std::int16_t kItem = 1;
  static constexpr std::int16_t kSpell = 2;
  std::int32_t id = -1;
  std::int16_t type = -1;
  bool Filled() const { return id > 0; }
};

// What the hotkey bar reaches. Any may be missing; what it serves is then
// left out.
struct HotkeysServices {
  core::ServicePtr<const world::ItemValues> items{"windows::HotkeysServices::items"};
  core::ServicePtr<const world::SkillValues> skills{"windows::HotkeysServices::skills"};
  core::ServicePtr<core::WinRegister> layout{"windows::HotkeysServices::layout"};
  core::ServicePtr<core::SfxControllerService> sfx{"windows::HotkeysServices::sfx"};
  core::ServicePtr<const ui::TooltipSources> tooltipSources{
      "windows::HotkeysServices::tooltipSources"};
  // The shop's surfaces, which the bar's large items stand on.
  core::ServicePtr<SharedGraphics> shopGraphics{"windows::HotkeysServices::shopGraphics"};
  core::Hook<void(std::int32_t kind, const std::string& text)> statusMessage{
      "windows::HotkeysServices::statusMessage"};
  core::Hook<void()> raiseViewportRedraw{"windows::HotkeysServices::raiseViewportRedraw"};
  // The inventory holds an item, and uses it with all its rules; the kind is
  // the status line's kind of what the use reports.
  core::Hook<bool(std::int32_t item)> inventoryContains{
      "windows::HotkeysServices::inventoryContains"};
  core::Hook<void(std::int32_t item, std::int32_t kind)> useItem{
      "windows::HotkeysServices::useItem"};
  // The spell book holds a spell, and uses it.
  core::Hook<bool(std::int32_t spell)> hasSpell{"windows::HotkeysServices::hasSpell"};
  core::Hook<void(std::int32_t spell)> useSpell{"windows::HotkeysServices::useSpell"};
  // An inventory item or a spell is carried at the pointer.
  core::Hook<bool()> itemDragged{"windows::HotkeysServices::itemDragged"};
  core::Hook<bool()> spellDragged{"windows::HotkeysServices::spellDragged"};
};

// The hotkey bar: a movable panel of 16 slots in two rows of eight over the
// game view, filled by dropping items and spells on it, emptied with the
// other button, used with F1 to F8 (with Shift or Alt the second row). Its
// slots are kept per character in the layout store (section 5, "type:id"
// texts, "0" for an empty slot). It never draws: its pictures are drawn by
// the hotkey bar's drawing from the fields below.
class HotkeysController final : public WindowController {
 public:
  static constexpr std::int32_t kColumns = 8;
  static constexpr std::int32_t kRows = 2;
  static constexpr std::int32_t kSlots = kColumns * kRows;
  static constexpr std::int32_t kSlotWidth = 51;
  static constexpr std::int32_t kSlotHeight = 46;
  static constexpr std::int32_t kLeftGroupX = 18;
  static constexpr std::int32_t kRightGroupX = 232;
  static constexpr std::int32_t kSlotTop = 25;
  static constexpr std::int32_t kWidth = 455;
  static constexpr std::int32_t kHeight = 170;
  static constexpr platform::Rect kCloseZone{182, 132, 272, 165};
  // Where a released spell or item lands, all four edges outside: the slots
  // and a margin, short of the close button.
  static constexpr platform::Rect kDropArea{0, 0, 398, 122};
  static constexpr platform::Point kStart{97, 135};
  // Where a moved bar is held.
  static constexpr std::int32_t kLeftmost = 10;
  static constexpr std::int32_t kRightmost = 174;
  static constexpr std::int32_t kTopmost = 8;
  static constexpr std::int32_t kBottommost = 139;
  static constexpr std::string_view kNoHotkeyUse =
      "The dragged item does not have a valid hotkey usage";
  static constexpr std::string_view kDeleteHint = "Right click on a hotkey to delete it.";
  // The status line's kind of what a hotkey's use reports.
  static constexpr std::int32_t kUseKind = 9;

  explicit HotkeysController(HotkeysServices services);

  void Open();
  bool IsOpen() const override { return shown_ != 0; }
  // Hides the bar; the shop's surfaces stay.
  void Close() override;
  // Leaving the game: hidden without Close, and back at its start.
  void Hide() { shown_ = 0; }
  void ResetPosition() { barX_ = kStart.x, barY_ = kStart.y; }
  void Load();
  void Save();

  // A dragged item or spell released (or pressed) over the bar; off the
  // slots it fills slot 0.
  void DropItem(std::int32_t item, platform::Point at) override;
  void DropSpell(std::int32_t spell, platform::Point at);
  // F1 to F8 on a row.
  void Use(std::int32_t column, std::int32_t row);

  void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) override;
  void MouseUp() override { dragged_ = 0; }
  void MouseMove(std::int32_t x, std::int32_t y) override;
  platform::Point Corner() const override { return {barX_, barY_}; }
  std::optional<platform::Rect> CloseZone() const override { return kCloseZone; }
  std::optional<platform::Rect> DropArea() const override { return kDropArea; }
  // The bar is shown and the point lies strictly inside its drop area.
  bool OverDropArea(platform::Point at) const;
  // The bar's pictures are drawn by its own drawing in the frame's row.
  void DrawWindow() override {}

  // Sets the hovered column and row (-1 for none).
  void SlotAt(std::int32_t x, std::int32_t y);
  bool HasHotkeyUse(std::int32_t item) const;
  // The decimal digits of a text as a number, the other characters skipped;
  // -1 without a digit or beyond 32 bits.
  static std::int32_t ParseDigits(std::string_view text);

  const std::array<HotkeyItem, kSlots>& Slots() const { return slots_; }
  std::int32_t HoveredColumn() const { return hoveredColumn_; }
  std::int32_t HoveredRow() const { return hoveredRow_; }
  bool CloseHovered() const { return closeHover_ != 0; }
  // The top-left corner of a slot's area, from the bar's corner: the two
  // groups of four columns stand 8 pixels apart.
  static constexpr platform::Point SlotOffset(std::int32_t column, std::int32_t row) {
    return {kLeftGroupX + kSlotWidth * column + (column > 3 ? 8 : 0), kSlotTop + kSlotHeight * row};
  }
  // The top-left corner of a slot's area on the screen.
  platform::Point SlotOrigin(std::int32_t column, std::int32_t row) const;
  const ui::Tooltip& GetTooltip() const { return tooltip_; }
  bool ScrollTooltip(bool up) override { return up ? tooltip_.ScrollUp() : tooltip_.ScrollDown(); }

 private:
  void UpdateTooltip();
  void Fill(std::int32_t slot, std::int32_t id, std::int16_t type);
  std::int32_t DropSlot(platform::Point at);
  void RaiseViewportRedraw() const;
  void Sound(std::int32_t n) const;
  void Status(std::int32_t kind, const std::string& text) const;

  HotkeysServices services_;
  std::uint8_t closeHover_ = 0;
  std::array<HotkeyItem, kSlots> slots_{};
  ui::Tooltip tooltip_;
  std::uint8_t shown_ = 0;
  std::int32_t barX_ = kStart.x;
  std::int32_t barY_ = kStart.y;
  std::int32_t tooltipColumn_ = -1;
  std::int32_t tooltipRow_ = -1;
  std::uint8_t dragged_ = 0;
  std::int32_t grabX_ = 0;
  std::int32_t grabY_ = 0;
  std::int32_t hoveredColumn_ = -1;
  std::int32_t hoveredRow_ = -1;
};

}  // namespace windows
