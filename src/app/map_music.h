#pragma once

#include <memory>

#include "core/sfx_controller.h"
#include "world/world_services.h"

namespace app {

// The map's music requests, served by the sound controller once it exists
// (its StopMusic also makes the map forget its music).
class MapMusic final : public world::MapMusicService {
 public:
  explicit MapMusic(const std::unique_ptr<core::SfxController>& sfx) : sfx_(sfx) {}
  void RequestMusic(std::int32_t track) override {
    if (sfx_) sfx_->RequestMusic(track);
  }
  bool IsMusicPlaying() const override { return sfx_ && sfx_->IsMusicPlaying(); }
  void StopMusic() override {
    if (sfx_) sfx_->StopMusic();
  }

 private:
  const std::unique_ptr<core::SfxController>& sfx_;
};

}  // namespace app
