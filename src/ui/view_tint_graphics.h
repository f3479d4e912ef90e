#pragma once

#include <cstdint>

namespace graphics {
class ExtBlts;
}
namespace platform {
class Surface;
}

namespace ui {

class StatusController;

// The tints of the game view's four corners: the low-health warning's pulse
// and the notice flash of a hit or a restored TP, as the status controller
// sets them. Drawn on the off-screen surface after the map, before the
// minimap.
class ViewTintGraphics {
 public:
  ViewTintGraphics(const StatusController& status, graphics::ExtBlts& blender,
                   platform::Surface& offscreen)
      : status_(status), blender_(blender), offscreen_(offscreen) {}

  void Draw();

 private:
  void TintCorners(int level, std::uint32_t colour);

  const StatusController& status_;
  graphics::ExtBlts& blender_;
  platform::Surface& offscreen_;
};

}  // namespace ui
