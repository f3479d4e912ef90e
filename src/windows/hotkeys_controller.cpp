/*
 * Keeps the hotkey bar's slots, each an id with an item or spell type, along with the bar's
 * position, its hover state and its tooltip, and stores the slots in the layout section. A drop
 * goes through DropItem or DropSpell to DropSlot, which finds the hovered slot, and then to Fill,
 * which places the tooltip beside that slot and saves. A press with the other button empties a
 * slot, and Use acts on a slot by way of the possession hooks. The mouse handlers drag the bar and
 * track the close button and the hovered slot; UpdateTooltip changes the tooltip only when the
 * hovered slot changes. Load and Save turn the slots into "type:id" strings and back.
 */
#include "windows/hotkeys_controller.h"

#include <algorithm>
#include <limits>

#include "core/sound_service.h"
#include "core/win_register.h"
#include "windows/shared_graphics.h"
#include "windows/window_frame.h"
#include "world/item_values.h"
#include "world/skill_values.h"

namespace windows {
namespace {

constexpr std::int32_t kItemDropSound = 13;
constexpr std::int32_t kSpellDropSound = 4;
constexpr std::int32_t kHintSound = 20;
constexpr std::int32_t kDeleteSound = 19;
// A text this short without a colon is an empty slot.
constexpr std::size_t kShortestSlotText = 3;
// The item types a hotkey can use.
constexpr bool UsableType(std::int32_t type) {
  return (type >= 3 && type <= 6) || type == 8 || type == 10 || type == 11 ||
         (type >= 23 && type <= 26);
}

// The range is half-open: Within(10, 10, 45) is true and Within(55, 10, 45) is false.
bool Within(std::int32_t v, std::int32_t low, std::int32_t width) {
  return v >= low && v < low + width;
}

}  // namespace

HotkeysController::HotkeysController(HotkeysServices services)
    : services_(std::move(services)), tooltip_(services_.tooltipSources, 6, 18, 2) {
  tooltip_.SetRightLimit(600, 52);
  tooltip_.SetBottomLimit(310, 23);
}

void HotkeysController::RaiseViewportRedraw() const {
  if (services_.raiseViewportRedraw) services_.raiseViewportRedraw();
}

void HotkeysController::Sound(std::int32_t n) const {
  if (services_.sfx) services_.sfx->PlayEffectFull(n);
}

void HotkeysController::Status(std::int32_t kind, const std::string& text) const {
  if (services_.statusMessage) services_.statusMessage(kind, text);
}

void HotkeysController::Open() {
  if (services_.shopGraphics) services_.shopGraphics->Take();
  shown_ = 1;
  // Any drag left over from before is dropped, so the bar does not jump on the next move.
  dragged_ = 0;
  RaiseViewportRedraw();
}

void HotkeysController::Close() {
  // Closing a hidden bar raises no redraw.
  if (!shown_) return;
  shown_ = 0;
  RaiseViewportRedraw();
}

platform::Point HotkeysController::SlotOrigin(std::int32_t column, std::int32_t row) const {
  const platform::Point offset = SlotOffset(column, row);
  return {barX_ + offset.x, barY_ + offset.y};
}

void HotkeysController::SlotAt(std::int32_t x, std::int32_t y) {
  // Hover is cleared first, so a point outside the slots leaves −1 in both fields.
  hoveredColumn_ = -1;
  hoveredRow_ = -1;
  const std::int32_t a = x - barX_;
  const std::int32_t b = y - barY_;
  if (!Within(b, kSlotTop, kRows * kSlotHeight)) return;
  const std::int32_t row = (b - kSlotTop) / kSlotHeight;
  if (Within(a, kLeftGroupX, 4 * kSlotWidth)) {
    hoveredColumn_ = (a - kLeftGroupX) / kSlotWidth;
    hoveredRow_ = row;
  } else if (Within(a, kRightGroupX, 4 * kSlotWidth)) {
    hoveredColumn_ = (a - kRightGroupX) / kSlotWidth + 4;
    hoveredRow_ = row;
  }
  if (hoveredRow_ < 0 || hoveredRow_ >= kRows || hoveredColumn_ >= kColumns) {
    hoveredColumn_ = -1;
    hoveredRow_ = -1;
  }
}

bool HotkeysController::HasHotkeyUse(std::int32_t item) const {
  return services_.items && UsableType(services_.items->GetType(item));
}

std::int32_t HotkeysController::DropSlot(platform::Point at) {
  SlotAt(at.x, at.y);
  // A point off every slot yields −kColumns − 1, and the clamp turns that into slot 0. Fill later
  // reads the same hovered column and row to place the tooltip.
  return std::clamp(hoveredRow_ * kColumns + hoveredColumn_, 0, kSlots - 1);
}

void HotkeysController::Fill(std::int32_t slot, std::int32_t id, std::int16_t type) {
  // Any earlier contents of the slot are overwritten.
  slots_[static_cast<std::size_t>(slot)] = {id, type};
  tooltip_.Hide();
  const std::int32_t column = hoveredColumn_;
  const std::int32_t row = hoveredRow_;
  if (type == HotkeyItem::kItem)
    tooltip_.ShowItemOnce(id);
  else
    tooltip_.ShowSpell(id);
  // The tooltip sits to the right of the slot. Column 2 gives barX_ + kLeftGroupX + 135, and
  // column 5 gives barX_ + kLeftGroupX + 278, with no 8-pixel pull for the right group.
  tooltip_.SetOffsetX(barX_ + kLeftGroupX + 45 * column - (column <= 3 ? 8 : 0) + 53);
  tooltip_.SetOffsetY(barY_ + kSlotTop + 45 * row);
  RaiseViewportRedraw();
  // Every fill rewrites the stored layout at once.
  Save();
}

void HotkeysController::DropItem(std::int32_t item, platform::Point at) {
  // Item ids outside 1..Count are ignored without a message; a type no hotkey can use gets a
  // status notice instead.
  if (!services_.items || item < 1 || item > services_.items->Count()) return;
  if (!HasHotkeyUse(item)) {
    Status(3, std::string(kNoHotkeyUse));
    return;
  }
  const std::int32_t slot = DropSlot(at);
  Sound(kItemDropSound);
  Fill(slot, item, HotkeyItem::kItem);
}

bool HotkeysController::OverDropArea(platform::Point at) const {
  // All edges are exclusive, and a hidden bar accepts no drop.
  return shown_ && at.x > barX_ + kDropArea.left && at.x < barX_ + kDropArea.right &&
         at.y > barY_ + kDropArea.top && at.y < barY_ + kDropArea.bottom;
}

void HotkeysController::DropSpell(std::int32_t spell, platform::Point at) {
  const std::int32_t slot = DropSlot(at);
  Sound(kSpellDropSound);
  Fill(slot, spell, HotkeyItem::kSpell);
}

void HotkeysController::Use(std::int32_t column, std::int32_t row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) return;
  // column + row·kColumns is the same index as row·kColumns + column used elsewhere.
  const HotkeyItem& slot = slots_[static_cast<std::size_t>(column + row * kColumns)];
  // Deleted slots hold −1.
  if (slot.id < 0) return;
  if (slot.type == HotkeyItem::kItem) {
    if (!services_.items || slot.id < 1 || slot.id > services_.items->Count()) return;
    // When the possession hook is unset, the item counts as not held and the message shows.
    if (services_.inventoryContains && services_.inventoryContains(slot.id)) {
      if (services_.useItem) services_.useItem(slot.id, kUseKind);
    } else {
      Status(kUseKind, "You do not have " + services_.items->GetName(slot.id));
    }
  } else if (slot.type == HotkeyItem::kSpell) {
    if (services_.hasSpell && services_.hasSpell(slot.id)) {
      if (services_.useSpell) services_.useSpell(slot.id);
    } else {
      const std::string name = services_.skills && services_.skills->Count() > 0
                                   ? services_.skills->GetAt(slot.id - 1).name
                                   : std::string();
      Status(kUseKind, "You did not learned " + name);
    }
  }
}

void HotkeysController::MouseDown(std::int32_t x, std::int32_t y, bool otherButton) {
  SlotAt(x, y);
  const bool onSlot = hoveredColumn_ >= 0;
  HotkeyItem* slot =
      onSlot ? &slots_[static_cast<std::size_t>(hoveredRow_ * kColumns + hoveredColumn_)] : nullptr;
  // The other button deletes a filled slot under the pointer without the bar-bounds check below,
  // then saves.
  if (otherButton) {
    if (!slot || !slot->Filled()) return;
    Sound(kDeleteSound);
    slot->id = -1;
    tooltip_.Hide();
    RaiseViewportRedraw();
    Save();
    return;
  }
  // The bounds are inclusive on all four sides.
  if (x < barX_ || x > barX_ + kWidth || y < barY_ || y > barY_ + kHeight) return;
  if (slot && slot->Filled()) {
    // Slots are used by keys only.
    Sound(kHintSound);
    Status(1, std::string(kDeleteHint));
    return;
  }
  // A press on the bar but not on a filled slot starts a drag, keeping the grab point relative to
  // the bar.
  dragged_ = 1;
  grabX_ = x - barX_;
  grabY_ = y - barY_;
}

void HotkeysController::MouseMove(std::int32_t x, std::int32_t y) {
  if (dragged_) {
    // The bar keeps the grab offset under the pointer and is clamped to its allowed range.
    barX_ = std::clamp(x - grabX_, kLeftmost, kRightmost);
    barY_ = std::clamp(y - grabY_, kTopmost, kBottommost);
    RaiseViewportRedraw();
  }
  // While anything is carried, the close button does not light.
  const bool carried = (services_.itemDragged && services_.itemDragged()) ||
                       (services_.spellDragged && services_.spellDragged());
  const bool overClose = !carried && x >= barX_ + kCloseZone.left && x <= barX_ + kCloseZone.right &&
                         y >= barY_ + kCloseZone.top && y <= barY_ + kCloseZone.bottom;
  // A redraw is raised only when SetHover returns true.
  if (WindowFrame::SetHover(closeHover_, overClose)) RaiseViewportRedraw();
  SlotAt(x, y);
  UpdateTooltip();
}

void HotkeysController::UpdateTooltip() {
  // While the pointer stays on the same slot, or stays off every slot, nothing is redrawn.
  if (hoveredColumn_ == tooltipColumn_ && hoveredRow_ == tooltipRow_) return;
  const HotkeyItem* slot =
      hoveredColumn_ >= 0
          ? &slots_[static_cast<std::size_t>(hoveredRow_ * kColumns + hoveredColumn_)]
          : nullptr;
  if (!slot || !slot->Filled()) {
    tooltip_.Hide();
  } else {
    if (slot->type == HotkeyItem::kItem)
      tooltip_.ShowItemOnce(slot->id);
    else
      tooltip_.ShowSpell(slot->id);
    // For hovered column 5 the offset is barX_ + kLeftGroupX + 6·kSlotWidth + 8.
    tooltip_.SetOffsetX(barX_ + kLeftGroupX + kSlotWidth * (hoveredColumn_ + 1) +
                        (hoveredColumn_ > 3 ? 8 : 0));
    tooltip_.SetOffsetY(barY_ + kSlotTop + kSlotHeight * hoveredRow_);
  }
  tooltipColumn_ = hoveredColumn_;
  tooltipRow_ = hoveredRow_;
  RaiseViewportRedraw();
}

std::int32_t HotkeysController::ParseDigits(std::string_view text) {
  std::int64_t value = 0;
  bool any = false;
  for (char c : text) {
    // Non-digits are skipped, so "4a2" reads as 42.
    if (c < '0' || c > '9') continue;
    any = true;
    value = value * 10 + (c - '0');
    // A stored number too large for the slot leaves it empty.
    if (value > std::numeric_limits<std::int32_t>::max()) return -1;
  }
  // No digits at all gives −1, the empty id.
  return any ? static_cast<std::int32_t>(value) : -1;
}

void HotkeysController::Load() {
  if (!services_.layout) return;
  services_.layout->OpenSection(core::WinRegister::kHotkeys);
  for (std::int32_t slot = 0; slot < kSlots; ++slot) {
    const std::string text = services_.layout->ReadString(slot);
    HotkeyItem& hotkey = slots_[static_cast<std::size_t>(slot)];
    // Short text without a colon resets the slot, so "0" and an empty entry both clear it.
    if (text.size() < kShortestSlotText && text.find(':') == std::string::npos) {
      hotkey = {};
      continue;
    }
    // Text that starts with any other character leaves the slot as it stood.
    if (text[0] != '1' && text[0] != '2') continue;
    hotkey.type = text[0] == '1' ? HotkeyItem::kItem : HotkeyItem::kSpell;
    // The id is read from the third character on: "2:17" gives a spell with id 17, while "1:"
    // gives id −1.
    hotkey.id = ParseDigits(std::string_view(text).substr(2));
  }
  services_.layout->CloseSection();
}

void HotkeysController::Save() {
  if (!services_.layout) return;
  services_.layout->OpenSection(core::WinRegister::kHotkeys);
  for (std::int32_t slot = 0; slot < kSlots; ++slot) {
    const HotkeyItem& hotkey = slots_[static_cast<std::size_t>(slot)];
    const std::string text =
        hotkey.id <= 0 ? "0" : std::to_string(hotkey.type) + ":" + std::to_string(hotkey.id);
    // Only entries whose stored text differs are written.
    if (services_.layout->ReadString(slot) != text) services_.layout->WriteString(slot, text);
  }
  services_.layout->CloseSection();
}

}  // namespace windows
