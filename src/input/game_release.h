#pragma once

#include "input/game_page_services.h"
#include "platform/geometry.h"

namespace input {

// A mouse button released in the game, whichever it was: a carried spell or
// item is dropped at the stored pointer, then every bottom-panel page and
// every window, open or not, ends its drags, and the popups' last.
class GameRelease {
 public:
  explicit GameRelease(GamePageServices services = {}) : s_(std::move(services)) {}

  void MouseUp(platform::Point pointer);

 private:
  GamePageServices s_;
};

}  // namespace input
