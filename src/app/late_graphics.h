#pragma once

#include <memory>

#include "core/graphics_service.h"
#include "graphics/gfx_controller.h"

namespace app {

// The hub is made before the graphics controller: it reaches the controller
// through this, once it exists.
class LateGraphics final : public core::GfxControllerService {
 public:
  explicit LateGraphics(const std::unique_ptr<graphics::GfxController>& graphics)
      : graphics_(graphics) {}
  void FreeIntroGraphics() override {
    if (graphics_) graphics_->FreeIntroGraphics();
  }
  void LoadMenuBackground(bool random) override {
    if (graphics_) graphics_->LoadMenuBackground(random);
  }

 private:
  const std::unique_ptr<graphics::GfxController>& graphics_;
};

}  // namespace app
