#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "graphics/cache_loader.h"

namespace test_support {

// A loader for the surface caches without modules: the bitmaps it has are
// the sizes it was given (by bitmap number, whatever the file), every other
// bitmap is missing. It records the files asked for and the load attempts.
class FakeCacheLoader final : public graphics::CacheLoader {
 public:
  void Add(std::int64_t bitmap, int width, int height) { sizes_[bitmap] = {width, height}; }
  void Remove(std::int64_t bitmap) { sizes_.erase(bitmap); }

  graphics::ModuleHandle GetModule(int file) override {
    filesAsked.push_back(file);
    return nullptr;
  }
  void Unload(int) override {}
  platform::Size Load(const platform::ResourceModule*, std::int64_t bitmap,
                      platform::Surface& surface) override {
    attempts.push_back(bitmap);
    const auto found = sizes_.find(bitmap);
    if (found == sizes_.end()) return {-1, -1};
    surface = platform::Surface(found->second.width, found->second.height);
    return found->second;
  }

  platform::Size Measure(const platform::ResourceModule*, std::int64_t bitmap) override {
    measured.push_back(bitmap);
    const auto found = sizes_.find(bitmap);
    return found == sizes_.end() ? platform::Size{-1, -1} : found->second;
  }
  // Draws the bitmap as a picture of its own: every column a different
  // colour made from the bitmap number and the column, so that a mirrored
  // copy shows.
  DrawResult DrawKeyed(const platform::ResourceModule*, std::int64_t bitmap,
                       platform::Surface& surface, platform::Point at) override {
    drawn.push_back(bitmap);
    const auto found = sizes_.find(bitmap);
    if (found == sizes_.end()) return DrawResult::kNoBitmap;
    if (surface.IsEmpty()) return DrawResult::kUndrawable;
    for (int x = 0; x < found->second.width; ++x)
      surface.Fill(platform::Rect::FromSize(at.x + x, at.y, 1, found->second.height),
                   Colour(bitmap, x));
    return DrawResult::kDrawn;
  }
  static platform::Pixel Colour(std::int64_t bitmap, int column) {
    // Never black, the colour key.
    return static_cast<platform::Pixel>(0x800000 | (bitmap & 0xFF) << 8 | (column & 0xFF));
  }

  std::vector<int> filesAsked;
  std::vector<std::int64_t> measured;
  std::vector<std::int64_t> drawn;
  std::vector<std::int64_t> attempts;

 private:
  std::map<std::int64_t, platform::Size> sizes_;
};

}  // namespace test_support
