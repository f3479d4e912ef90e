#pragma once

#include "graphics/view_blitter.h"
#include "ui/frame_canvas.h"

namespace ui {

// The game view's blits of the sprite drawings, onto the frame's canvas.
class FrameViewBlitter final : public graphics::ViewBlitter {
 public:
  explicit FrameViewBlitter(FrameCanvas& canvas) : canvas_(canvas) {}

  void Blit(int x, int y, const platform::Surface& source,
            const platform::Rect& sourceRect) override {
    canvas_.Blit(x, y, source, sourceRect);
  }
  void AlphaBlit(int x, int y, const platform::Surface& source, const platform::Rect& sourceRect,
                 int alpha) override {
    canvas_.AlphaBlit(x, y, source, sourceRect, alpha);
  }
  void HalfBlit(int x, int y, const platform::Surface& source,
                const platform::Rect& sourceRect) override {
    canvas_.HalfBlit(x, y, source, sourceRect);
  }

 private:
  FrameCanvas& canvas_;
};

}  // namespace ui
