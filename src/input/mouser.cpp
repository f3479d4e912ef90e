#include "input/mouser.h"

#include "core/animation_controller.h"
#include "core/program_state.h"
#include "ui/menu_controller.h"

namespace input {

Mouser::Mouser(const MenuInputServices& services)
    : actions_(services), clicks_(actions_), hover_(actions_) {}

std::int32_t Mouser::State() const {
  const core::AnimationController* hub = actions_.Services().hub;
  return hub ? hub->GetState() : 0;
}

void Mouser::StoreMove(platform::Point position) {
  x_ = position.x;
  y_ = position.y;
  moved_ = 1;
}

void Mouser::HoverTick() {
  if (moved_ == 0) return;
  moved_ = 0;
  if (State() == core::kStateMenu) hover_.MouseMove({x_, y_});
  if (State() != core::kStateGame) return;
  // The panel and the page shown get the pointer even while a window is open.
  panel_.MouseMove({x_, y_});
}

void Mouser::MouseDown(platform::Point position, bool notLeft) {
  if (State() == core::kStateGame) panel_.MouseDown(position, notLeft);
  // A press that leaves the game for the menu is handled again here, by the
  // menu, at the same place: the state is read after the game's handling.
  if (State() == core::kStateMenu) clicks_.MouseDown(position, {x_, y_});
}

void Mouser::MouseUp() {
  if (State() != core::kStateMenu) return;
  if (ui::MenuController* menu = actions_.Services().menu) menu->MouseUp();
}

void Mouser::Wheel(std::int32_t /*direction*/) {
  // The wheel scrolls only in the game; the menu's list box has no wheel.
}

void Mouser::Play() {
  actions_.Play();
}

}  // namespace input
