#pragma once

#include <cstdint>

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

// What the wheel in the game reaches. Any may be missing; what it serves is
// then left out.
struct GameWheelServices {
  core::AnimationController* hub = nullptr;
  ui::InterfaceController* ui = nullptr;
  ui::GamePopups* popups = nullptr;
  windows::GameWindowSet* windows = nullptr;
  PanelDrags drags;
};

// A wheel notch in the game: the form popup, the scrolling windows and the
// item tooltips in their order, else the bottom panel's page shown. The
// pointer's place plays no part.
class GameWheel {
 public:
  explicit GameWheel(GameWheelServices services = {}) : s_(std::move(services)) {}

  void Wheel(bool up);

 private:
  GameWheelServices s_;
};

}  // namespace input
