#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "windows/window_controller.h"
#include "windows/window_orders.h"

namespace ui {
class GamePopups;
}

namespace windows {

// The game screen's windows by row, with the popups, as the input handling
// walks them in its orders. A row without a window counts as closed.
class GameWindowSet {
 public:
  explicit GameWindowSet(const ui::GamePopups& popups) : popups_(popups) {}

  // Puts a window in its row (a popup row takes none); null takes it out.
  void Attach(Row row, WindowController* window);
  WindowController* Window(Row row) const { return windows_[row]; }
  bool IsOpen(Row row) const;

  // The first open element of an order.
  std::optional<Row> FirstOpen(std::span<const Row> order) const;
  // Whether a press enters the chain: something in the gate counts as open.
  bool GateOpen(bool itemHeld, bool spellHeld) const;
  // Any of the thirty popups and windows open (the map then ignores the
  // pointer).
  bool AnyOpen() const;

  // Every window, open or not, every 120 ms.
  void TickAll();
  // Every window, open or not, in the release order.
  void ReleaseAll();
  // A wheel notch over the windows and their tooltips; false when none took
  // it (the bottom panel's page then scrolls). The inventory's tooltip is
  // asked through its own call; the form popup is scrolled by the popups.
  bool Wheel(bool up, const std::function<bool(bool)>& inventoryTooltip,
             const std::function<void(bool)>& formScroll);

 private:
  const ui::GamePopups& popups_;
  std::array<WindowController*, ui::GameWindows::kRowCount> windows_{};
};

}  // namespace windows
