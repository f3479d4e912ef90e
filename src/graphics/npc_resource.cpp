/*
 * Holds the four frame strips of one NPC graphic. Create sizes them once from the first bitmap,
 * LoadFrame draws bitmaps into front or back frames, and MirrorFrame copies those frames flipped
 * into the mirrored strips. Frame n sits at n times the frame width.
 */
#include "graphics/npc_resource.h"

namespace graphics {

platform::Size NpcResource::Create(CacheLoader& loader, const platform::ResourceModule* module,
                                   std::int64_t b) {
  if (created_) return {-1, -1};
  const platform::Size size = loader.Measure(module, b);
  if (size.width < 0 || size.height < 0) return {-1, -1};
  frameWidth_ = size.width;
  frameHeight_ = size.height;
  for (platform::Surface& strip : strips_)
    strip = platform::Surface(kFrames * frameWidth_, frameHeight_);
  created_ = true;
  return size;
}

bool NpcResource::LoadFrame(CacheLoader& loader, Strip strip, int n,
                            const platform::ResourceModule* module, std::int64_t bitmap,
                            const std::function<void()>& countDrawError) {
  const CacheLoader::DrawResult result =
      loader.DrawKeyed(module, bitmap, strips_[strip], {n * frameWidth_, 0});
  // A missing bitmap fails the frame without counting a drawing error.
  if (result == CacheLoader::DrawResult::kUndrawable && countDrawError) countDrawError();
  return result == CacheLoader::DrawResult::kDrawn;
}

void NpcResource::MirrorFrame(int n) {
  const platform::Rect frame = GetFrameRect(n);
  // A strip that was never made stays empty: the blit refuses it unseen.
  strips_[kFrontMirrored].BltMirrored(frame.left, frame.top, strips_[kFront], frame);
  strips_[kBackMirrored].BltMirrored(frame.left, frame.top, strips_[kBack], frame);
}

platform::Rect NpcResource::GetFrameRect(int n) const {
  // For example, frame 2 at width 32 is the rectangle that starts at x 64 and is 32 wide.
  return platform::Rect::FromSize(n * frameWidth_, 0, frameWidth_, frameHeight_);
}

}  // namespace graphics
