#pragma once

#include "input/menu_actions.h"
#include "platform/geometry.h"

namespace input {

// The hover pass over the menu screens: drags a menu box or the list thumb
// and rewrites the hover byte of every button on the screen, 1 under the
// pointer and 0 elsewhere, on every pass that has a new pointer position.
class MenuHover {
 public:
  explicit MenuHover(const MenuActions& actions) : actions_(actions) {}

  void MouseMove(platform::Point pointer);

 private:
  void BoxHover(platform::Point pointer);
  void PromptHover(platform::Point pointer);
  void ScreenHover(platform::Point pointer);

  const MenuActions& actions_;
};

}  // namespace input
