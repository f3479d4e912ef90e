#pragma once

#include "graphics/service_graphics.h"

namespace graphics {

// The chest window's background and slot frame.
class ChestGraphics final : public ServiceGraphics {
 public:
  using ServiceGraphics::ServiceGraphics;
};

}  // namespace graphics
