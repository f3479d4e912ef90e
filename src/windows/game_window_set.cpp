/*
 * Keeps the window controller attached to each row and answers whether rows are open, taking the
 * five popup rows' state from GamePopups instead. The queries walk fixed orders from window_orders
 * and stop at the first match, so an entry's place in those tables decides which window wins. A
 * row with no window counts as closed and is skipped by the per-window calls.
 */
#include "windows/game_window_set.h"

#include "ui/game_popups.h"

namespace windows {

void GameWindowSet::Attach(Row row, WindowController* window) {
  // Popup rows never hold a window, since IsOpen reads their state from popups_.
  if (IsPopup(row)) return;
  windows_[row] = window;
}

bool GameWindowSet::IsOpen(Row row) const {
  switch (row) {
    case kMessageBox:
      return popups_.message.open != 0;
    case kQuestion:
      return popups_.question.open != 0;
    case kInputBox:
      return popups_.input.open != 0;
    case kForm:
      return popups_.form.open != 0;
    case kAmountBox:
      return popups_.amount.open != 0;
    default:
      // Any other row is open only when a window is attached and that window reports itself open.
      return windows_[row] != nullptr && windows_[row]->IsOpen();
  }
}

std::optional<Row> GameWindowSet::FirstOpen(std::span<const Row> order) const {
  for (const Row row : order)
    if (IsOpen(row)) return row;
  return std::nullopt;
}

bool GameWindowSet::GateOpen(bool itemHeld, bool spellHeld) const {
  for (const GateEntry& entry : kGateOrder) {
    // An entry flagged to pass while an item or spell is held is skipped then, so it cannot open
    // the gate.
    if (itemHeld && entry.passedWhileItemHeld) continue;
    if (spellHeld && entry.passedWhileSpellHeld) continue;
    if (IsOpen(entry.row)) return true;
  }
  return false;
}

bool GameWindowSet::AnyOpen() const {
  for (const Row row : kChainOrder)
    if (IsOpen(row)) return true;
  return false;
}

void GameWindowSet::TickAll() {
  for (WindowController* window : windows_)
    if (window) window->Tick();
}

void GameWindowSet::ReleaseAll() {
  for (const Row row : kReleaseOrder)
    if (WindowController* window = windows_[row]) window->MouseUp();
}

bool GameWindowSet::Wheel(bool up, const std::function<bool(bool)>& inventoryTooltip,
                          const std::function<void(bool)>& formScroll) {
  for (const WheelEntry& entry : kWheelOrder) {
    // This entry has no row: the notch is consumed only when the callback exists and returns true,
    // otherwise the walk goes on.
    if (entry.kind == WheelEntry::kInventoryTooltip) {
      if (inventoryTooltip && inventoryTooltip(up)) return true;
      continue;
    }
    const Row row = *entry.row;
    if (!IsOpen(row)) continue;
    // The form popup has no window; an open form takes the notch even when no scroll callback was
    // given.
    if (row == kForm) {
      if (formScroll) formScroll(up);
      return true;
    }
    WindowController& window = *windows_[row];
    // A tooltip entry passes the notch on when its tooltip does not scroll; any other open entry
    // scrolls its window and ends the walk.
    if (entry.kind == WheelEntry::kTooltip) {
      if (window.ScrollTooltip(up)) return true;
      continue;
    }
    up ? window.ScrollUp() : window.ScrollDown();
    return true;
  }
  return false;
}

}  // namespace windows
