#pragma once

#include "core/service_ptr.h"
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
  core::ServicePtr<core::AnimationController> hub{"input::GamePageServices::hub"};
  core::ServicePtr<ui::InterfaceController> ui{"input::GamePageServices::ui"};
  core::ServicePtr<ui::GamePopups> popups{"input::GamePageServices::popups"};
  core::ServicePtr<windows::GameWindowSet> windows{"input::GamePageServices::windows"};
  PanelDrags drags;
};

}  // namespace input
