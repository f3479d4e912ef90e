#pragma once

#include <memory>

#include "graphics/gfx_controller.h"
#include "input/panel_input.h"

namespace app {

// The bottom panel's page pictures, loaded by the graphics controller.
class PanelPictures final : public input::PanelPictureService {
 public:
  explicit PanelPictures(graphics::GfxController& graphics) : graphics_(graphics) {}
  void LoadPanel(std::int32_t bitmap) override {
    // The chat page's is the one with a loader so far.
    if (bitmap == graphics::GfxController::kChatPanel) graphics_.LoadPanel128();
  }

 private:
  graphics::GfxController& graphics_;
};

}  // namespace app
