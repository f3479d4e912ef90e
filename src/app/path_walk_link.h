#pragma once

#include "ui/leave_game_services.h"
#include "world/path_finder.h"

namespace app {

// Leaving the game ends a click walk under way.
class PathWalkLink final : public ui::PathWalkService {
 public:
  explicit PathWalkLink(world::PathFinder& paths) : paths_(paths) {}
  void Cancel() override { paths_.Cancel(); }

 private:
  world::PathFinder& paths_;
};

}  // namespace app
