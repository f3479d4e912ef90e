#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "graphics/cache_loader.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {

// The pictures of one NPC graphic: four strips of nine frames side by side,
// the front and back views as stored and their left-right mirror images, so
// that all four facings are drawn with plain keyed blits.
//
// Frames: 0 standing, 1 the second standing image, 2 to 5 walking, 6 and 7
// the attack, 8 a second attack kind.
class NpcResource {
 public:
  enum Strip { kFront, kBack, kFrontMirrored, kBackMirrored, kStripCount };
  static constexpr int kFrames = 9;

  // Measures bitmap b (the front standing frame) and makes the four strips at
  // nine frames of its size: the frame size, or -1, -1 when the bitmap cannot
  // be had or the strips were made already.
  platform::Size Create(CacheLoader& loader, const platform::ResourceModule* module,
                        std::int64_t b);
  // Draws a bitmap into frame n of the front or back strip; false when it
  // cannot be had or drawn (a strip that cannot be drawn into is counted as
  // a drawing failure).
  bool LoadFrame(CacheLoader& loader, Strip strip, int n, const platform::ResourceModule* module,
                 std::int64_t bitmap, const std::function<void()>& countDrawError);
  // Frame n of the front and back strips, mirrored into the same place of
  // their mirrored strips.
  void MirrorFrame(int n);
  platform::Rect GetFrameRect(int n) const;

  const platform::Surface& Surface(Strip strip) const { return strips_[strip]; }
  int FrameWidth() const { return frameWidth_; }
  int FrameHeight() const { return frameHeight_; }
  bool Created() const { return created_; }

 private:
  std::array<platform::Surface, kStripCount> strips_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  bool created_ = false;
};

}  // namespace graphics
