/*
 * Adapts the shared bitmap copier to the cache loader interface. Each call first loads the
 * requested bitmap of a module into the copier, then reads its size, makes a surface of that size,
 * or draws it keyed into an existing surface. The copier holds one current bitmap, so every method
 * reloads before using it, and drawing happens only between BeginDraw and EndDraw.
 */
#include "graphics/module_cache_loader.h"

namespace graphics {

platform::Size ModuleCacheLoader::Load(const platform::ResourceModule* module, std::int64_t bitmap,
                                       platform::Surface& surface) {
  // Load reports -1, -1 both for a missing bitmap and for a surface that was made but could not be
  // drawn into.
  bool drawn = false;
  const platform::Size size = LoadKeepingUndrawn(module, bitmap, surface, drawn);
  return drawn ? size : platform::Size{-1, -1};
}

platform::Size ModuleCacheLoader::LoadKeepingUndrawn(const platform::ResourceModule* module,
                                                     std::int64_t bitmap,
                                                     platform::Surface& surface, bool& drawn) {
  drawn = false;
  if (!transfers_.LoadBitmap(module, bitmap)) return {-1, -1};
  const platform::Size size{transfers_.Width(), transfers_.Height()};
  transfers_.CreateSurface(surface, size.width, size.height);
  // Black is every cache surface's colour key, which the keyed blit applies.
  if (!transfers_.BeginDraw(surface)) return size;
  transfers_.Draw(surface);
  transfers_.EndDraw(surface);
  drawn = true;
  return size;
}

platform::Size ModuleCacheLoader::Measure(const platform::ResourceModule* module,
                                          std::int64_t bitmap) {
  if (!transfers_.LoadBitmap(module, bitmap)) return {-1, -1};
  return {transfers_.Width(), transfers_.Height()};
}

CacheLoader::DrawResult ModuleCacheLoader::DrawKeyed(const platform::ResourceModule* module,
                                                     std::int64_t bitmap,
                                                     platform::Surface& surface,
                                                     platform::Point at) {
  if (!transfers_.LoadBitmap(module, bitmap)) return DrawResult::kNoBitmap;
  // Colour 0 becomes the transparent colour for this draw, so pixels of that colour leave the
  // target as it was.
  transfers_.SetTransparentColour(0);
  // kNoBitmap and kUndrawable stay apart so that callers can count only the drawing failures.
  if (!transfers_.BeginDraw(surface)) return DrawResult::kUndrawable;
  transfers_.DrawAt(surface, at.x, at.y);
  transfers_.EndDraw(surface);
  return DrawResult::kDrawn;
}

}  // namespace graphics
