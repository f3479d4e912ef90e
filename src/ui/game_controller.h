#pragma once

#include <cstdint>

namespace world {
class MapController;
class Players;
}  // namespace world

namespace ui {

// The game screen's controller: what the own character does and how the
// view follows it.
class GameController {
 public:
  GameController(const world::Players& players, world::MapController& map)
      : players_(players), map_(map) {}

  // The view is centred on the own character's cell.
  void SyncOwnPosition(std::int32_t ownId);

 private:
  const world::Players& players_;
  world::MapController& map_;
};

}  // namespace ui
