#pragma once

#include "graphics/game_graphics.h"
#include "graphics/view_blitter.h"

namespace graphics {

// The view blits of the game screen's graphics.
class GameViewBlitter final : public ViewBlitter {
 public:
  explicit GameViewBlitter(GameGraphics& game) : game_(game) {}

  void Blit(int x, int y, const platform::Surface& source,
            const platform::Rect& sourceRect) override {
    game_.Blit(x, y, source, sourceRect);
  }
  void AlphaBlit(int x, int y, const platform::Surface& source, const platform::Rect& sourceRect,
                 int alpha) override {
    game_.AlphaBlit(x, y, source, sourceRect, alpha);
  }
  void HalfBlit(int x, int y, const platform::Surface& source,
                const platform::Rect& sourceRect) override {
    game_.HalfBlit(x, y, source, sourceRect);
  }

 private:
  GameGraphics& game_;
};

}  // namespace graphics
