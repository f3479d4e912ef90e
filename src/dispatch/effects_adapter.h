#pragma once

#include "dispatch/dispatch_services.h"
#include "graphics/effects.h"

namespace dispatch {

// The spell effects on the map, as the replies reach them.
class EffectsAdapter final : public EffectsService {
 public:
  explicit EffectsAdapter(graphics::Effects& effects) : effects_(effects) {}
  void Clear() override { effects_.Clear(); }
  void Add(std::int32_t x, std::int32_t y, std::int32_t effect) override {
    effects_.Add(x, y, effect);
  }

 private:
  graphics::Effects& effects_;
};

}  // namespace dispatch
