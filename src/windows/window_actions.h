#pragma once

#include <array>
#include <functional>
#include <utility>

#include "windows/window_orders.h"

namespace windows {

// What one list of windows does to each window on it (leaving the game hides
// these, a warp hides those, an opening clears the open byte of others): one
// action per window, kept by its row, so that a test of the whole client can
// tell which windows a list holds.
class WindowActions {
 public:
  // A window registered again keeps only its new action.
  void On(Row row, std::function<void()> action) { actions_[row] = std::move(action); }
  bool Holds(Row row) const { return static_cast<bool>(actions_[row]); }

  // The window's action; nothing for a window not on the list.
  void Run(Row row) const {
    if (actions_[row]) actions_[row]();
  }
  // Every window's action, in row order.
  void RunAll() const {
    for (const std::function<void()>& action : actions_)
      if (action) action();
  }

 private:
  std::array<std::function<void()>, ui::GameWindows::kRowCount> actions_{};
};

}  // namespace windows
