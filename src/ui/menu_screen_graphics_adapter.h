#pragma once

#include "graphics/gfx_controller.h"
#include "protocol/connection_services.h"
#include "ui/menu_screen_graphics.h"

namespace ui {

// The menu's screen compositions, made by the graphics controller, for the
// menu and for the connection (which opens a screen when the server accepts).
class MenuScreenGraphicsAdapter final : public MenuScreenGraphics,
                                        public protocol::MenuGraphicsConnectionService {
 public:
  explicit MenuScreenGraphicsAdapter(graphics::GfxController& graphics) : graphics_(graphics) {}
  void ReloadMenuBackground() override { graphics_.ReloadMenuBackground(); }
  void NextMenuBackground() override { graphics_.NextMenuBackground(); }
  void LoadMenuBackground(bool newFrame) override { graphics_.LoadMenuBackground(newFrame); }
  void LoadMenuScreen() override { graphics_.LoadMenuScreen(); }
  void LoadMenuScreenA(std::int32_t step, bool newPicture) override {
    graphics_.LoadMenuScreenA(step, newPicture);
  }
  void LoadMenuScreenRandom(std::int32_t step, bool newPicture) override {
    graphics_.LoadMenuScreenRandom(step, newPicture);
  }
  void LoadMenuListScreen() override { graphics_.LoadMenuListScreen(); }
  void LoadMenuListScreen2() override { graphics_.LoadMenuListScreen2(); }
  void LoadMenuBox121() override { graphics_.LoadMenuBox121(); }

 private:
  graphics::GfxController& graphics_;
};

}  // namespace ui
