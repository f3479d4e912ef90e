#include "platform/sdl/display_connection.h"

// Apart from every other unit: the X headers that SDL_syswm.h brings define
// macros (None, Status, Bool) that would clash with names elsewhere.
#include <SDL_syswm.h>

#include <cstring>
#include <initializer_list>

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

bool DisplayMayDrawOnGpu(SDL_Window* window) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr &&
      (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
    return false;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11 || info.info.x11.display == nullptr)
    return true;
  // Xlib's query from the library SDL loaded for itself.
  void* xlib = SDL_LoadObject("libX11.so.6");
  if (xlib == nullptr) return true;
  using QueryExtension = Bool (*)(Display*, const char*, int*, int*, int*);
  const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(xlib, "XQueryExtension"));
  bool gpu = query == nullptr;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    if (query != nullptr && query(info.info.x11.display, extension, &opcode, &event, &error))
      gpu = true;
  }
  SDL_UnloadObject(xlib);
  return gpu;
#else
  (void)window;
  return true;
#endif
}

}  // namespace platform
