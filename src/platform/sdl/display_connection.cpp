#include "platform/sdl/display_connection.h"

// Apart from every other unit: the X headers that SDL_syswm.h brings define
// macros (None, Status, Bool) that would clash with names elsewhere.
#include <SDL_syswm.h>

namespace platform {

int DisplayConnection(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE &&
      info.subsystem == SDL_SYSWM_X11 && info.info.x11.display != nullptr)
    return ConnectionNumber(info.info.x11.display);
#else
  (void)window;
#endif
  return -1;
}

}  // namespace platform
