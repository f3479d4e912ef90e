#pragma once

#include <memory>

#include "core/sfx_controller.h"
#include "world/world_services.h"

namespace app {

// The map's ambient loop and door sounds, played by the sound controller
// once it exists.
class MapSound final : public world::MapSoundService {
 public:
  explicit MapSound(const std::unique_ptr<core::SfxController>& sfx) : sfx_(sfx) {}
  void PlayAmbient(std::int32_t sound, std::int32_t distance) override {
    if (sfx_) sfx_->PlayAmbient(sound, distance);
  }
  void FadeOutAmbient() override {
    if (sfx_) sfx_->FadeOutAmbient();
  }
  void PlayEffect(std::int32_t effect, std::int32_t attenuation) override {
    if (sfx_) sfx_->PlayEffect(effect, attenuation);
  }
  std::int32_t DistanceAttenuation(std::int32_t x, std::int32_t y) const override {
    return sfx_ ? sfx_->DistanceAttenuation(x, y) : 0;
  }

 private:
  const std::unique_ptr<core::SfxController>& sfx_;
};

}  // namespace app
