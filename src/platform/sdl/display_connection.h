#pragma once

#include <SDL.h>

namespace platform {

// The socket of the window's X display connection, or -1 when the window is
// not on an X display (another driver, or no window).
int DisplayConnection(SDL_Window* window);

}  // namespace platform
