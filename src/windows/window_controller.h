#pragma once

#include <cstdint>
#include <optional>

#include "core/window_services.h"
#include "platform/geometry.h"
#include "ui/game_windows.h"

namespace windows {

// One in-game window as the rest of the client drives it: what the core
// asks (open byte, Close from Escape, the 120 ms Tick that reaches closed
// windows too), the mouse and wheel calls of the input handling, the three
// drawers of the view frame, and the close button and drop area that the
// click chain and the release test. A window implements this and takes its
// place in the orders of window_orders.h by its row.
class WindowController : public core::GameWindowService, public ui::GameWindow {
 public:
  // Open or not; the open byte.
  bool IsOpen() const override = 0;
  void Close() override = 0;
  // Windows without animations or held arrows have nothing to count.
  void Tick() override {}

  // Only for the first open window of the click chain, which takes the
  // press whether it hits anything or not; otherButton is any button but
  // the left one.
  virtual void MouseDown(std::int32_t x, std::int32_t y, bool otherButton) = 0;
  // Only for the first open window of the hover order: drags and hover.
  virtual void MouseMove(std::int32_t x, std::int32_t y) = 0;
  // Every window, open or not, so that no drag or held arrow outlives the
  // button's release.
  virtual void MouseUp() = 0;
  // One line or row; windows that do not scroll are not in the wheel order.
  virtual void ScrollUp() {}
  virtual void ScrollDown() {}
  // The wheel over a shown item tooltip of more than six lines; true when it
  // took the turn.
  virtual bool ScrollTooltip(bool /*up*/) { return false; }

  // The top-left corner on the logical screen.
  virtual platform::Point Corner() const = 0;
  // The close button's click zone relative to the corner, both ends inside;
  // none for a window without one.
  virtual std::optional<platform::Rect> CloseZone() const { return std::nullopt; }
  // Where a held inventory item may be dropped, relative to the corner, all
  // four edges outside; none for a window that takes no drops.
  virtual std::optional<platform::Rect> DropArea() const { return std::nullopt; }
  virtual void DropItem(std::int32_t /*item*/, platform::Point /*at*/) {}
};

}  // namespace windows
