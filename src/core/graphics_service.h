#pragma once

#include <cstdint>

namespace core {

// What the hub asks of the graphics controller.
class GfxControllerService {
 public:
  virtual ~GfxControllerService() = default;
  virtual void FreeIntroGraphics() = 0;
  // With random on, a random menu background picture.
  virtual void LoadMenuBackground(bool random) = 0;
};

}  // namespace core
