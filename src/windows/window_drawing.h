#pragma once

#include <functional>

#include "core/hook.h"

namespace windows {

// A window's three drawers, attached once the game's pictures are there;
// a missing one draws nothing.
struct WindowDrawing {
  core::Hook<void()> window{"windows::WindowDrawing::window"};
  core::Hook<void()> buttons{"windows::WindowDrawing::buttons"};
  // Some windows have no texts (the musician, the message board).
  core::OptionalHook<void()> texts;

  static void Run(const std::function<void()>& drawer) {
    if (drawer) drawer();
  }
};

}  // namespace windows
