#pragma once

#include "graphics/service_graphics.h"

namespace graphics {

// The trade window's background and slot frame.
class TradeGraphics final : public ServiceGraphics {
 public:
  using ServiceGraphics::ServiceGraphics;
};

}  // namespace graphics
