/*
 * Passes each GameGraphicsService call on to the graphics controller method of the same name,
 * except the minimap flag, which goes through the controller's interface graphics.
 */
#pragma once

#include "dispatch/game_services.h"
#include "graphics/gfx_controller.h"
#include "graphics/interface_graphics.h"

namespace dispatch {

// The graphics controller's game screen, as entering the game asks for it.
class GameGraphicsAdapter final : public GameGraphicsService {
 public:
  explicit GameGraphicsAdapter(graphics::GfxController& graphics) : graphics_(graphics) {}
  void CreateGameGraphics() override { graphics_.CreateGameGraphics(); }
  void LoadGameGraphics() override { graphics_.LoadGameGraphics(); }
  void FreeGameGraphics() override { graphics_.FreeGameGraphics(); }
  void FreeMenuGraphics() override { graphics_.FreeMenuGraphics(); }
  void LoadPanel148() override { graphics_.LoadPanel148(); }
  void LoadPanel128() override { graphics_.LoadPanel128(); }
  void LoadPanel136() override { graphics_.LoadPanel136(); }
  void ClearMinimapFlag() override {
    // When the controller has no interface graphics the call does nothing; otherwise the minimap
    // is set to its off state.
    if (graphics::InterfaceGraphics* ui = graphics_.Interface())
      ui->SetMinimap(graphics::InterfaceGraphics::kMinimapOff);
  }

 private:
  graphics::GfxController& graphics_;
};

}  // namespace dispatch
