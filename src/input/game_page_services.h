#pragma once

#include "input/panel_drags.h"

namespace core {
class AnimationController;
}
namespace ui {
class GamePopups;
class InterfaceController;
}  // namespace ui
namespace windows {
class GameWindowSet;
}

namespace input {

// What a release and a wheel notch in the game reach: the bottom panel's
// pages (the interface and the page shown), the popups, the windows and the
// panel's drags. Any may be missing; what it serves is then left out.
struct GamePageServices {
  core::AnimationController* hub = nullptr;
  ui::InterfaceController* ui = nullptr;
  ui::GamePopups* popups = nullptr;
  windows::GameWindowSet* windows = nullptr;
  PanelDrags drags;
};

}  // namespace input
