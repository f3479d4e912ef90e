#pragma once

#include "input/input_services.h"
#include "protocol/client.h"
#include "ui/game_controller.h"

namespace app {

// Walking by keys: the connection's action throttle and the own character's
// step or turn.
class KeyWalk final : public input::KeyWalkService {
 public:
  KeyWalk(protocol::Client& client, ui::GameController& game) : client_(client), game_(game) {}
  bool CanAct() override { return client_.CanAct(); }
  // There is no click walk yet whose path a key would stop.
  void CancelPath() override {}
  void Walk(std::int32_t direction) override { game_.Walk(direction); }

 private:
  protocol::Client& client_;
  ui::GameController& game_;
};

}  // namespace app
