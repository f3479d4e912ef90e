#pragma once

#include "ui/game_frame_services.h"
#include "world/map_controller.h"

namespace app {

// The map's warp and download state, as the game renderer's load screen
// reads it.
class MapChangeLink final : public ui::MapChangeFlags {
 public:
  explicit MapChangeLink(world::MapController& map) : map_(map) {}
  bool WarpPending() const override { return map_.WarpInProgress(); }
  bool MapDownloading() const override { return map_.MapDownloading(); }
  bool TakeMapRequest(std::int32_t& map, std::int32_t& warp) override {
    return map_.TakeMapRequest(map, warp);
  }

 private:
  world::MapController& map_;
};

}  // namespace app
