/*
 * Loads one bitmap of a file into a held surface and draws it whole at the window's corner.
 */
#include "windows/window_picture.h"

#include "graphics/cache_loader.h"
#include "ui/frame_canvas.h"

namespace windows {

platform::Size WindowPicture::Load(graphics::CacheLoader& loader) {
  const graphics::ModuleHandle module = loader.GetModule(file_);
  return loader.Load(module.get(), bitmap_, surface_);
}

void WindowPicture::Draw(ui::FrameCanvas& canvas, platform::Point corner) const {
  if (surface_.IsEmpty()) return;
  // The source is the whole surface, from 0, 0 to its width and height.
  canvas.ScreenBlit(corner.x, corner.y, surface_, {0, 0, surface_.Width(), surface_.Height()},
                    false);
}

}  // namespace windows
