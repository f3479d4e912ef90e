/*
 * Loads the board's two-page picture from its graphics file into the held surface.
 */
#include "windows/msg_board_graphics.h"

#include "graphics/cache_loader.h"

namespace windows {

platform::Size MsgBoardGraphics::Load() {
  const graphics::ModuleHandle module = loader_.GetModule(kFile);
  return loader_.Load(module.get(), kBitmap, picture_);
}

}  // namespace windows
