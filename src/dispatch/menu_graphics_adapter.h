#pragma once

#include "dispatch/dispatch_services.h"
#include "graphics/gfx_controller.h"

namespace dispatch {

// The graphics controller's menu pictures, as the replies ask for them.
class MenuGraphicsAdapter final : public MenuGraphicsService {
 public:
  explicit MenuGraphicsAdapter(graphics::GfxController& graphics) : graphics_(graphics) {}
  void LoadMenuBackground(bool random) override { graphics_.LoadMenuBackground(random); }
  void LoadMenuListScreen2() override { graphics_.LoadMenuListScreen2(); }
  void LoadMenuScreenTriple() override { graphics_.LoadMenuScreenTriple(); }
  void LoadMenuBox120() override { graphics_.LoadMenuBox120(); }

 private:
  graphics::GfxController& graphics_;
};

}  // namespace dispatch
