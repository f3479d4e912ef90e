#pragma once

#include <cstdint>

#include "graphics/holder_surface.h"
#include "graphics/service_graphics.h"

namespace graphics {

// The surfaces the shop, the locker, the guild, the law office, the skill
// master, the information and report windows, the inn and the hotkey bar
// draw from. The report window's background is kept apart: with one
// surface, two open windows would swap their backgrounds.
class ShopGraphics final : public ServiceGraphics {
 public:
  using ServiceGraphics::ServiceGraphics;

  platform::Size LoadAltBackground(const platform::ResourceModule* module, std::int64_t resource) {
    return altBackground_.Load(transfers_, module, resource);
  }
  // Only the report window draws it.
  const platform::Surface& AltBackground() const { return altBackground_.Surface(); }
  const platform::Rect& AltBackgroundRect() const { return altBackground_.Rect(); }

 private:
  HolderSurface altBackground_;
};

}  // namespace graphics
