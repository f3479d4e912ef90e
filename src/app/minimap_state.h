#pragma once

#include <cstdint>

#include "graphics/gfx_controller.h"
#include "ui/leave_game_services.h"

namespace app {

// The minimap state kept by the interface pictures, while they exist.
class MinimapState final : public ui::MinimapStateService {
 public:
  explicit MinimapState(graphics::GfxController& graphics) : graphics_(graphics) {}
  void SetMinimapState(std::int32_t state) override {
    if (graphics::InterfaceGraphics* pictures = graphics_.Interface())
      pictures->SetMinimap(static_cast<std::uint8_t>(state));
  }

 private:
  graphics::GfxController& graphics_;
};

}  // namespace app
