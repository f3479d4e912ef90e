#pragma once

#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {
class CacheLoader;
}

namespace windows {

// The message board's picture (graphics file 2, bitmap 159): two pages of
// 484x290 one above the other. The quest book draws its first page, so the
// two windows never show at once; the picture is held while one is open.
class MsgBoardGraphics {
 public:
  static constexpr int kFile = 2;
  static constexpr int kBitmap = 159;
  static constexpr int kPageWidth = 484;
  static constexpr int kPageHeight = 290;

  static constexpr platform::Rect PageRect(int page) {
    return {0, kPageHeight * page, kPageWidth, kPageHeight * (page + 1)};
  }

  explicit MsgBoardGraphics(graphics::CacheLoader& loader) : loader_(loader) {}

  // The picture's size; -1, -1 when it cannot be had (the window is then
  // drawn without it).
  platform::Size Load();
  void Free() { picture_ = platform::Surface(); }
  const platform::Surface& Picture() const { return picture_; }

 private:
  graphics::CacheLoader& loader_;
  platform::Surface picture_;
};

}  // namespace windows
