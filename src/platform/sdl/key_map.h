#pragma once

#include <SDL.h>

#include <cstdint>

namespace platform {

// The keyboard's key number for an SDL scan code; 0 for keys the game never reads.
std::uint8_t KeyCodeOfScancode(SDL_Scancode scancode);

}  // namespace platform
