#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sampledata {

// Builds a graphics module: a 32-bit Windows module without code whose
// resource section holds bitmaps under integer ids, as a resource compiler
// and linker would lay it out.
class ModuleBuilder {
 public:
  // dib: an info header and its pixels, as Bitmap::ToDib gives them. A second
  // bitmap with the same id replaces the first.
  void AddBitmap(std::uint32_t id, std::string dib) { bitmaps_[id] = std::move(dib); }

  std::string Build() const;

 private:
  std::map<std::uint32_t, std::string> bitmaps_;
};

}  // namespace sampledata
