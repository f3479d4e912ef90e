#pragma once

#include "platform/geometry.h"
#include "platform/surface.h"

namespace platform {

// Where the window shows the off-screen picture: a texture drawn scaled over
// the client area. The window decides when; the screen only does it.
class Screen {
 public:
  virtual ~Screen() = default;
  // Copies source of the surface into the texture. A screen may read the
  // surface again to redraw what it lost (the window's surface after a
  // resize): the surface outlives the screen, or the next upload.
  virtual bool Upload(const Surface& surface, const Rect& source) = 0;
  // Draws the texture over the whole client area and shows it.
  virtual bool Show() = 0;
  // A name for the documentation's and the benchmarks' reader ("software", "opengl").
  virtual const char* Name() const = 0;
};

}  // namespace platform
