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
  platform::Size Load(const platform::ResourceModule*, std::int64_t bitmap,
                      platform::Surface& surface) override {
    attempts.push_back(bitmap);
    const auto found = sizes_.find(bitmap);
    if (found == sizes_.end()) return {-1, -1};
    surface = platform::Surface(found->second.width, found->second.height);
    return found->second;
  }

  std::vector<int> filesAsked;
  std::vector<std::int64_t> attempts;

 private:
  std::map<std::int64_t, platform::Size> sizes_;
};

}  // namespace test_support
