#pragma once

#include <memory>

#include "graphics/gfx_controller.h"
#include "input/panel_input.h"

namespace app {

// The bottom panel's page pictures, loaded by the graphics controller.
class PanelPictures final : public input::PanelPictureService {
 public:
  explicit PanelPictures(graphics::GfxController& graphics) : graphics_(graphics) {}
  void LoadPanel(std::int32_t bitmap) override { graphics_.LoadPanel(bitmap); }

 private:
  graphics::GfxController& graphics_;
};

}  // namespace app
