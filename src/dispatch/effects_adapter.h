#pragma once

#include "dispatch/dispatch_services.h"
#include "graphics/effects.h"

namespace dispatch {

// The spell effects on the map, as the replies reach them.
class EffectsAdapter final : public EffectsService {
 public:
  explicit EffectsAdapter(graphics::Effects& effects) : effects_(effects) {}
  void Clear() override { effects_.Clear(); }

 private:
  graphics::Effects& effects_;
};

}  // namespace dispatch
