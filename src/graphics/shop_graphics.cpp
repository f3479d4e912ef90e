/*
 * Loads a resource bitmap into one of two surfaces through the shared transfer object. The surface
 * is recreated at the bitmap's size, its rect is recorded, and then the bitmap is drawn onto it.
 * LoadBackground and LoadSlotFrame differ only in which surface and rect they pass.
 */
#include "graphics/shop_graphics.h"

#include "graphics/gfx_transfers.h"

namespace graphics {

platform::Size ShopGraphics::Load(platform::Surface& surface, platform::Rect& rect,
                                  const platform::ResourceModule* module,
                                  std::int64_t resource) {
  // A failed load returns (-1, -1) before the surface or rect is touched.
  if (!transfers_.LoadBitmap(module, resource)) return {-1, -1};
  const int width = transfers_.Width();
  const int height = transfers_.Height();
  transfers_.CreateSurface(surface, width, height);
  rect = {0, 0, width, height};
  // By this point the surface has been recreated and the rect set, so a failure here still reports
  // (-1, -1).
  if (!transfers_.BeginDraw(surface)) return {-1, -1};
  transfers_.Draw(surface);
  transfers_.EndDraw(surface);
  return {width, height};
}

platform::Size ShopGraphics::LoadBackground(const platform::ResourceModule* module,
                                            std::int64_t resource) {
  return Load(background_, backgroundRect_, module, resource);
}

platform::Size ShopGraphics::LoadSlotFrame(const platform::ResourceModule* module,
                                           std::int64_t resource) {
  return Load(slotFrame_, slotFrameRect_, module, resource);
}

}  // namespace graphics
