#pragma once

#include "graphics/view_blitter.h"

namespace graphics {

// The view's blits handed on to an object that offers the same three: the
// game screen's graphics, or a frame's canvas.
template <typename Target>
class ForwardingViewBlitter final : public ViewBlitter {
 public:
  explicit ForwardingViewBlitter(Target& target) : target_(target) {}

  void Blit(int x, int y, const platform::Surface& source,
            const platform::Rect& sourceRect) override {
    target_.Blit(x, y, source, sourceRect);
  }
  void AlphaBlit(int x, int y, const platform::Surface& source, const platform::Rect& sourceRect,
                 int alpha) override {
    target_.AlphaBlit(x, y, source, sourceRect, alpha);
  }
  void HalfBlit(int x, int y, const platform::Surface& source,
                const platform::Rect& sourceRect) override {
    target_.HalfBlit(x, y, source, sourceRect);
  }

 private:
  Target& target_;
};

}  // namespace graphics
