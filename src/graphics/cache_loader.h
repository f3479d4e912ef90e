#pragma once

#include <cstdint>

#include "graphics/gfx_vault.h"
#include "platform/geometry.h"
#include "platform/surface.h"

namespace graphics {

// Where the surface caches take their bitmaps from: the module store and the
// bitmap copier in the client, a table of sizes in tests.
class CacheLoader {
 public:
  virtual ~CacheLoader() = default;
  // The module of the graphics file, loaded when it is not (which also puts
  // its unload off); null when it cannot be had.
  virtual ModuleHandle GetModule(int file) = 0;
  // The file's module let go at once, for a file read only for one copy.
  virtual void Unload(int file) = 0;
  // The size of the bitmap of the module, which is not drawn anywhere; -1, -1
  // when it cannot be had.
  virtual platform::Size Measure(const platform::ResourceModule* module, std::int64_t bitmap) = 0;
  enum class DrawResult { kDrawn, kNoBitmap, kUndrawable };
  // Draws the bitmap with black as its transparent colour, its top left at
  // `at`, into a surface made beforehand, which keeps what it held under the
  // bitmap's black pixels.
  virtual DrawResult DrawKeyed(const platform::ResourceModule* module, std::int64_t bitmap,
                               platform::Surface& surface, platform::Point at) = 0;
  // Makes the surface anew from the bitmap of the module (null: none) and
  // gives its width and height, or -1, -1 when the bitmap cannot be had or
  // the surface cannot be drawn into.
  virtual platform::Size Load(const platform::ResourceModule* module, std::int64_t bitmap,
                              platform::Surface& surface) = 0;
  // As Load, for a picture that is kept even when its surface cannot be
  // drawn into: the bitmap's size (-1, -1 only when it cannot be had), and
  // drawn false when the surface stayed undrawn.
  virtual platform::Size LoadKeepingUndrawn(const platform::ResourceModule* module,
                                            std::int64_t bitmap, platform::Surface& surface,
                                            bool& drawn) {
    const platform::Size size = Load(module, bitmap, surface);
    drawn = size.width >= 0;
    return size;
  }
};

}  // namespace graphics
