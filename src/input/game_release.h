#pragma once

#include "input/panel_drags.h"
#include "platform/geometry.h"

namespace ui {
class GamePopups;
class InterfaceController;
}  // namespace ui
namespace windows {
class GameWindowSet;
}

namespace input {

// What a release in the game reaches. Any may be missing; what it serves is
// then left out.
struct GameReleaseServices {
  ui::InterfaceController* ui = nullptr;
  ui::GamePopups* popups = nullptr;
  windows::GameWindowSet* windows = nullptr;
  PanelDrags drags;
};

// A mouse button released in the game, whichever it was: a carried spell or
// item is dropped at the stored pointer, then every bottom-panel page and
// every window, open or not, ends its drags, and the popups' last.
class GameRelease {
 public:
  explicit GameRelease(GameReleaseServices services = {}) : s_(std::move(services)) {}

  void MouseUp(platform::Point pointer);

 private:
  GameReleaseServices s_;
};

}  // namespace input
