#pragma once

#include <functional>

namespace windows {

// A window's three drawers, attached once the game's pictures are there;
// a missing one draws nothing.
struct WindowDrawing {
  std::function<void()> window;
  std::function<void()> buttons;
  std::function<void()> texts;

  static void Run(const std::function<void()>& drawer) {
    if (drawer) drawer();
  }
};

}  // namespace windows
