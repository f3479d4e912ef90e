#pragma once

#include "input/game_page_services.h"

namespace input {

// A wheel notch in the game: the form popup, the scrolling windows and the
// item tooltips in their order, else the bottom panel's page shown. The
// pointer's place plays no part.
class GameWheel {
 public:
  explicit GameWheel(GamePageServices services = {}) : s_(std::move(services)) {}

  void Wheel(bool up);

 private:
  GamePageServices s_;
};

}  // namespace input
