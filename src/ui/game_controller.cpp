#include "ui/game_controller.h"

#include "world/map_controller.h"
#include "world/players.h"

namespace ui {

void GameController::SyncOwnPosition(std::int32_t ownId) {
  map_.SetViewTile(players_.GetX(ownId), players_.GetY(ownId));
}

}  // namespace ui
