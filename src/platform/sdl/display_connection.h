#pragma once

#include <SDL.h>

namespace platform {

// The socket of the window's X display connection, or -1 when the window is
// not on an X display (another driver, or no window).
int DisplayConnection(SDL_Window* window);

// Whether a GPU may draw OpenGL on the window's display, asked without
// loading OpenGL. On X only a server that offers direct rendering (DRI3,
// DRI2) or NVIDIA's own GLX has one: Mesa draws in software elsewhere, as on
// Xvfb. SDL's dummy and offscreen drivers have none; on other drivers SDL's
// renderer tells.
bool DisplayMayDrawOnGpu(SDL_Window* window);

}  // namespace platform
