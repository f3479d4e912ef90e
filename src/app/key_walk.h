#pragma once

#include "input/input_services.h"
#include "protocol/client.h"
#include "ui/game_controller.h"
#include "world/path_finder.h"

namespace app {

// Walking by keys: the connection's action throttle, the own character's
// step or turn, and the click walk that a key stops.
class KeyWalk final : public input::KeyWalkService {
 public:
  KeyWalk(protocol::Client& client, ui::GameController& game, world::PathFinder& paths)
      : client_(client), game_(game), paths_(paths) {}
  bool CanAct() override { return client_.CanAct(); }
  void CancelPath() override { paths_.Cancel(); }
  void Walk(std::int32_t direction) override { game_.Walk(direction); }

 private:
  protocol::Client& client_;
  ui::GameController& game_;
  world::PathFinder& paths_;
};

}  // namespace app
