/*
 * Reads a bitmap through the transfers, makes a surface of the bitmap's size, and draws the bitmap
 * into it.
 */
#include "graphics/holder_surface.h"

#include "graphics/gfx_transfers.h"

namespace graphics {

platform::Size HolderSurface::Load(GfxTransfers& transfers, const platform::ResourceModule* module,
                                   std::int64_t resource) {
  if (!transfers.LoadBitmap(module, resource)) return {-1, -1};
  const int width = transfers.Width();
  const int height = transfers.Height();
  transfers.CreateSurface(surface_, width, height);
  rect_ = {0, 0, width, height};
  // The rectangle is already set here, so a failed draw still leaves Rect() at the new size.
  if (!transfers.BeginDraw(surface_)) return {-1, -1};
  transfers.Draw(surface_);
  transfers.EndDraw(surface_);
  return {width, height};
}

}  // namespace graphics
