#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {
class CacheLoader;
}
namespace ui {
class FrameCanvas;
}

namespace windows {

// A window's picture, one bitmap of a graphics file, held while the window
// is open and drawn whole at the window's corner.
class WindowPicture {
 public:
  WindowPicture(int file, std::int64_t bitmap) : file_(file), bitmap_(bitmap) {}

  // The picture's size, or -1, -1.
  platform::Size Load(graphics::CacheLoader& loader);
  void Free() { surface_ = platform::Surface(); }
  bool Loaded() const { return !surface_.IsEmpty(); }
  // Nothing while no picture is held.
  void Draw(ui::FrameCanvas& canvas, platform::Point corner) const;

 private:
  int file_;
  std::int64_t bitmap_;
  platform::Surface surface_;
};

}  // namespace windows
