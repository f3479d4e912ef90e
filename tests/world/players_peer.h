#pragma once

#include <cstdint>

#include "world/players.h"

namespace world {

// Reaches a listed record to put it in states that other operations set.
struct PlayersTestPeer {
  static Player& Record(Players& players, std::int32_t id) { return *players.Find(id); }
};

}  // namespace world
