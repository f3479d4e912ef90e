#pragma once

#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {

// The game view's three blits, as the sprite drawings use them: view
// coordinates, clipped to the view. The game screen's graphics do them in the
// client; a recorder does in tests.
class ViewBlitter {
 public:
  virtual ~ViewBlitter() = default;
  // Colour-keyed copy.
  virtual void Blit(int x, int y, const platform::Surface& source,
                    const platform::Rect& sourceRect) = 0;
  virtual void AlphaBlit(int x, int y, const platform::Surface& source,
                         const platform::Rect& sourceRect, int alpha) = 0;
  virtual void HalfBlit(int x, int y, const platform::Surface& source,
                        const platform::Rect& sourceRect) = 0;
};

}  // namespace graphics
