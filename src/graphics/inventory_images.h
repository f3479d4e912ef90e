#pragma once

#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {

// A loaded picture: the surface that holds it and its rectangle there.
struct SurfaceImage {
  const platform::Surface* surface = nullptr;
  platform::Rect rect;
};

// What the game screen asks of the item image cache, which implements it.
class InventoryImages {
 public:
  virtual ~InventoryImages() = default;
  // True when the inventory image is loaded; when it is not, queues its load.
  virtual bool RequestInventoryImage(int image) = 0;
  // The loaded inventory image, marked used; no surface when it is not loaded.
  virtual SurfaceImage GetInventoryImage(int image) = 0;
};

}  // namespace graphics
