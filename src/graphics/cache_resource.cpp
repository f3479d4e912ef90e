#include "graphics/cache_resource.h"

namespace graphics {

platform::Size CacheResource::Load(CacheLoader& loader, const platform::ResourceModule* module,
                                   std::int64_t bitmap) {
  const platform::Size size = loader.Load(module, bitmap, surface_);
  if (size.width < 0 || size.height < 0) return {-1, -1};
  source_ = {0, 0, size.width, size.height};
  animated_ = animatedFrom_ > 0 && size.width >= animatedFrom_;
  return size;
}

platform::Rect CacheResource::GetFrameRect(int n) const {
  // A bitmap exactly as wide as the animated width counts as animated but is
  // drawn whole: the strip starts above it.
  if (animatedFrom_ > 0 && source_.right > animatedFrom_) {
    const int q = source_.right / 4;
    return {n * q, 0, (n + 1) * q, source_.bottom};
  }
  return source_;
}

}  // namespace graphics
